/*
 * Binds the development asset's references and its two text file names to their data names, after
 * the fields of the base asset; no other behaviour is defined here.
 */
#include "leaderboards/online/LeaderboardTest.h"

#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardSystem.h"
#include "services/connectivity/CountryLocalization.h"
#include "services/userdata/RedisUserDataSystem.h"

namespace leaderboards {

void LeaderboardTest::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("_leaderboardSystem", leaderboardSystem);
    v.Field("_userDataSystem", userDataSystem);
    v.Field("_leaderboardCaching", leaderboardCaching);
    v.Field("_names", namesFile);
    v.Field("_countries", countriesFile);
    v.Field("_countryLocalization", countryLocalization);
}

}  // namespace leaderboards

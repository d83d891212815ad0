/*
 * Binds the service's asset references to their data names and starts the cache together with the
 * service.
 */
#include "leaderboards/online/LeaderboardSystem.h"

#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardData.h"
#include "services/cloudsave/AuthSystem.h"
#include "services/connectivity/CountryLocalization.h"

namespace leaderboards {

void LeaderboardSystem::Fields(engine::FieldVisitor& v) {
    Base::Fields(v);
    v.Field("_leaderboardCaching", leaderboardCaching);
    v.Field("_leaderboardData", leaderboardData);
    v.Field("_countryLocalization", countryLocalization);
    v.Field("_auth", auth);
}

void LeaderboardSystem::Initialize() {
    Base::Initialize();
    // Runs after the base start; a service whose data names no cache still starts, just without
    // emptying one.
    if (leaderboardCaching) leaderboardCaching->Initialize();
}

}  // namespace leaderboards

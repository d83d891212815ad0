/*
 * Binds each stored key to its member, after the base class has visited its own fields. The keys
 * must match those in the asset data, so renaming a member is free but renaming a key cuts it off
 * from existing data.
 */
#include "leaderboards/profile/UserDetailsHandler.h"

#include "framework/events/SimpleEvent.h"
#include "leaderboards/online/LeaderboardCaching.h"
#include "leaderboards/online/LeaderboardSystem.h"

namespace leaderboards {

void UserDetailsHandler::Fields(engine::FieldVisitor& v) {
    Asset::Fields(v);
    v.Field("_leaderboardSystem", leaderboardSystem);
    v.Field("_leaderboardCaching", leaderboardCaching);
    v.Field("_leaderboardRefreshUIEvent", leaderboardRefreshUIEvent);
    v.Field("_defaultFlag", defaultFlag);
    v.Field("_playerNamePrefix", playerNamePrefix);
    v.Field("_playerNameSuffixMin", playerNameSuffixMin);
    v.Field("_playerNameSuffixMax", playerNameSuffixMax);
}

}  // namespace leaderboards

#pragma once
// Ties the online leaderboard's assets together for development: the
// service, the user-data service, the cache, the names and countries lists
// and the country lookup. It does nothing in the game.

#include <string>

#include "engine/core/Asset.h"

namespace services {
class CountryLocalization;
class RedisUserDataSystem;
}  // namespace services

namespace leaderboards {

class LeaderboardCaching;
class LeaderboardSystem;

class LeaderboardTest : public engine::Asset {
    VIALMIX_TYPE(LeaderboardTest, engine::Asset)
public:
    // Data: "_leaderboardSystem", "_userDataSystem", "_leaderboardCaching",
    // "_names" and "_countries" (text files under the assets folder),
    // "_countryLocalization".
    void Fields(engine::FieldVisitor& v) override;

    LeaderboardSystem* leaderboardSystem = nullptr;
    services::RedisUserDataSystem* userDataSystem = nullptr;
    LeaderboardCaching* leaderboardCaching = nullptr;
    std::string namesFile;
    std::string countriesFile;
    services::CountryLocalization* countryLocalization = nullptr;
};

}  // namespace leaderboards

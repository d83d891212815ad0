#pragma once
// The online leaderboard service: holds its configuration
// ("GameConfig_Leaderboard"), the data access, the cache and the country
// lookup. Its start empties the cache (with an expired age) and never reports
// the service initialised by itself: it sits in an initializer the loading
// screen does not wait for, whose failsafe marks it initialised, so start-up
// never waits on the online boards.

#include "framework/systems/ZamrockSystem_Configurable.h"
#include "leaderboards/online/ZamrockGameConfig_Leaderboard.h"

namespace services {
class AuthSystem;
class CountryLocalization;
}  // namespace services

namespace leaderboards {

class LeaderboardCaching;
class LeaderboardData;

class LeaderboardSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_Leaderboard> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_Leaderboard>;
    VIALMIX_TYPE(LeaderboardSystem, Base)
public:
    LeaderboardSystem() = default;
    explicit LeaderboardSystem(std::string name) : Base(std::move(name)) {}

    // Data: the base's fields, "_leaderboardCaching", "_leaderboardData",
    // "_countryLocalization", "_auth".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return ZamrockGameConfig_Leaderboard::ASSET_NAME; }
    void Initialize() override;

    services::CountryLocalization* CountryLocalization() const { return countryLocalization; }

    LeaderboardCaching* leaderboardCaching = nullptr;
    LeaderboardData* leaderboardData = nullptr;
    services::CountryLocalization* countryLocalization = nullptr;
    services::AuthSystem* auth = nullptr;
};

}  // namespace leaderboards

#pragma once
// Defaults of the player's leaderboard identity: the variables a player's
// record may or may not override, the flag shown for an unknown country and
// how a generated name is made ("Player" and a number in [min, max]). No
// flow reads it yet.

#include <map>
#include <string>

#include "engine/core/Asset.h"

namespace framework {
class SimpleEvent;
class StringVariable;
}  // namespace framework

namespace leaderboards {

class LeaderboardCaching;
class LeaderboardSystem;

class UserDetailsHandler : public engine::Asset {
    VIALMIX_TYPE(UserDetailsHandler, engine::Asset)
public:
    // Data: "_leaderboardSystem", "_leaderboardCaching",
    // "_leaderboardRefreshUIEvent", "_defaultFlag", "_playerNamePrefix",
    // "_playerNameSuffixMin", "_playerNameSuffixMax". The two variable maps
    // are filled in code.
    void Fields(engine::FieldVisitor& v) override;

    const std::string& DefaultFlag() const { return defaultFlag; }

    LeaderboardSystem* leaderboardSystem = nullptr;
    LeaderboardCaching* leaderboardCaching = nullptr;
    framework::SimpleEvent* leaderboardRefreshUIEvent = nullptr;
    std::map<std::string, framework::StringVariable*> overridableVariables;
    std::map<std::string, framework::StringVariable*> nonOverridableVariables;
    std::string defaultFlag;
    std::string playerNamePrefix = "Player";
    int playerNameSuffixMin = 1;
    int playerNameSuffixMax = 1000000000;
};

}  // namespace leaderboards

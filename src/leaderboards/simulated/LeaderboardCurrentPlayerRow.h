#pragma once
// The player's own panel on the online board: rank medal or number, name,
// score, flag and avatar from the player's record when it has one (an
// empty record changes neither); a flag or avatar without a picture shows
// none (no default flag here).

#include <string>
#include <vector>

#include "leaderboards/simulated/LeaderboardRow.h"
#include "leaderboards/simulated/UI_LeaderboardCurrentPlayer.h"

namespace framework {
class StringVariable;
}
namespace services {
class RedisUserDataSystem;
}

namespace leaderboards {

class LeaderboardSystem;

class LeaderboardCurrentPlayerRow : public UI_LeaderboardCurrentPlayer {
    VIALMIX_TYPE(LeaderboardCurrentPlayerRow, UI_LeaderboardCurrentPlayer)
public:
    services::RedisUserDataSystem* userDataSystem = nullptr;
    LeaderboardSystem* leaderboardSystem = nullptr;
    OnlineRowParts parts;
    framework::StringVariable* playerNameVariable = nullptr;
    std::vector<std::string> flagHoldersSprites;

    void UpdateUIElements(LeaderboardUserEntry entry) override;

    engine::Image* FlagHolder() const { return parts.flagHolder.Get(); }
    const std::vector<std::string>& FlagHoldersSprites() const { return flagHoldersSprites; }
    const std::vector<engine::Handle<engine::SceneObject>>& RankIcons() const { return parts.rankIcons; }
};

// The first text list of the online board ("#" + place, user, score); no
// screen uses it.
class UI_LeaderboardPlayerOLD : public engine::Component {
    VIALMIX_TYPE(UI_LeaderboardPlayerOLD, engine::Component)
public:
    engine::Handle<engine::Text> rank;
    engine::Handle<engine::Text> user;
    engine::Handle<engine::Text> score;

    void SetData(const LeaderboardUserEntry& entry);
    void EmptyFields();
};

}  // namespace leaderboards

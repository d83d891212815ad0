#pragma once
// The pinned player row: rank icon and rank + 1, the frame of its position,
// score, name cut to its element, and the player's flag and avatar (a
// picture not found leaves the panel's own).

#include <string>
#include <vector>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayer.h"

namespace leaderboards {

class FakeLeaderboardCaching;

class FakeLeaderboardCurrentPlayerRow : public FakeLeaderboardCurrentPlayer {
    VIALMIX_TYPE(FakeLeaderboardCurrentPlayerRow, FakeLeaderboardCurrentPlayer)
public:
    std::vector<engine::Handle<engine::SceneObject>> rankIcons;
    engine::Handle<engine::Text> lowerRankText, playerName, score;
    engine::Handle<engine::Image> avatar, flag, flagHolder;
    engine::Handle<engine::Text> flagCode;
    std::vector<std::string> flagHoldersSprites;
    FakeLeaderboardCaching* leaderboardCaching = nullptr;

    bool UpdateUIElements(const FakeUserData& entry) override;
    // The live player's name, cut to its element (after a rename).
    void UpdateUsername();

    engine::Image* FlagHolder() const { return flagHolder.Get(); }
    const std::vector<std::string>& FlagHoldersSprites() const { return flagHoldersSprites; }
    const std::vector<engine::Handle<engine::SceneObject>>& RankIcons() const { return rankIcons; }
};

}  // namespace leaderboards

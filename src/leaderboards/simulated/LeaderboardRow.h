#pragma once
// A row of the online list as the board shows it: the medal of places 1 to
// 3 or the general disc with the place number, the place's flag frame, the
// player's name (the placeholder name of the user-data service when the
// record has none), flag (the default flag when the record names no
// country, or one without a picture) and avatar, and the score text as
// sent. The record's "country" and "avatarId" reach the pictures only as a
// two-letter code and a plain id (LeaderboardSprites), so a server text
// never names a path outside their folders; names are shown with mark-up off.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/gui/Image.h"
#include "leaderboards/simulated/UI_LeaderboardPlayer.h"

namespace services {
class RedisUserDataSystem;
}

namespace leaderboards {

// The row parts the online board and the pinned row share.
struct OnlineRowParts {
    std::vector<engine::Handle<engine::SceneObject>> rankIcons;
    engine::Handle<engine::Text> lowerRankText;
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Text> score;
    engine::Handle<engine::Image> avatar;
    engine::Handle<engine::Image> flag;
    engine::Handle<engine::Image> flagHolder;

    // Icon clamp(rank, 0, 3) on, the others off; below place 3 the number.
    void ShowRank(int rank) const;
    // The frame min(position, count - 1) of `frames`.
    void ShowFrame(const std::vector<std::string>& frames, int position) const;
    // The flag of `country`; false when it has none.
    bool ShowFlag(const std::string& country) const;
    bool ShowAvatar(const std::string& id) const;
};

class LeaderboardRow : public UI_LeaderboardPlayer {
    VIALMIX_TYPE(LeaderboardRow, UI_LeaderboardPlayer)
public:
    services::RedisUserDataSystem* userDataSystem = nullptr;
    OnlineRowParts parts;
    std::vector<std::string> flagHolderSprites;

    void UpdateUIElements(LeaderboardUserEntry entry) override;

    // For the level-end animation.
    engine::Text* LowerRankText() const { return parts.lowerRankText.Get(); }
    engine::Text* PlayerName() const { return parts.playerName.Get(); }
    engine::Text* Score() const { return parts.score.Get(); }
    engine::Image* Avatar() const { return parts.avatar.Get(); }
    engine::Image* Flag() const { return parts.flag.Get(); }
    engine::Image* FlagHolder() const { return parts.flagHolder.Get(); }
    const std::vector<engine::Handle<engine::SceneObject>>& RankIcons() const { return parts.rankIcons; }
    const std::vector<std::string>& FlagHolderSprites() const { return flagHolderSprites; }
    engine::CanvasGroup* Canvas() const { return canvas.Get(); }

private:
    void ShowDefaultFlag() const;
};

}  // namespace leaderboards

#pragma once
// One row of the simulated board's list: rank icon (one per top place, the
// last for every lower place, which holds the rank text), name, score,
// background, avatar, flag and its frame. Showing an entry: the icon of its
// position and rank + 1, the score (placeholders show the smallest int), the
// name cut to its element, the frame of its position (the last frame for all
// lower positions), the player's row highlighted (not on the level-end
// board), and the flag and avatar from their resource paths: a flag not
// found shows the default flag, an avatar not found keeps the row's own
// picture. Re-indexing (the recycler's scroll) refreshes the row; an index
// outside the list shows nothing new. The row animation reads and drives the
// parts through the accessors.

#include <string>
#include <vector>

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/variables/BoolVariable.h"
#include "leaderboards/simulated/FakeUserData.h"
#include "ui/scroll/ScrollElementBase.h"

namespace leaderboards {

class FakeLeaderboardCaching;
class FakeLeaderboardScroll;
class FakeUiLeaderboard;

class FakeLeaderboardRow : public ui::ScrollElementBase {
    VIALMIX_TYPE(FakeLeaderboardRow, ui::ScrollElementBase)
public:
    // Scene data. The override sprites of the images are their sprites; the
    // pictures they had when the row woke are what "no override" shows.
    std::vector<engine::Handle<engine::SceneObject>> rankIcons;
    engine::Handle<engine::Text> lowerRankText, playerName, score;
    engine::Handle<engine::Image> background, avatar, flag, flagHolder;
    // The country code written on the flag tile; empty under the default flag.
    engine::Handle<engine::Text> flagCode;
    std::vector<std::string> flagHolderSprites;
    std::string defaultFlag;
    std::string highlightBackground;
    FakeLeaderboardCaching* leaderboardCaching = nullptr;
    framework::BoolVariable* isLevelEndLeaderboard = nullptr;

    void SetIndex(int index) override { Initialize(index); }
    void Initialize(int index);
    void UpdateUIElements(const FakeUserData& entry);
    // Icon clamp(rank, 0, icons - 1) alone; the rank text rank + 1.
    void UpdateRank(int rank);
    void UpdateUsername(const std::string& name);
    void UpdateFlagHolder(int position);
    void TryShowDefaultFlag();
    void SetOnlyIndex(int index) { ScrollElementBase::SetIndex(index); }
    // Back to the picture the background had when the row woke.
    void ClearBackgroundOverride();
    // The 0-based position the row shows: the first active top icon, else
    // the rank text less one; -1 when neither reads.
    int DisplayedPosition() const;

    const std::vector<engine::Handle<engine::SceneObject>>& RankIcons() const { return rankIcons; }
    engine::Text* LowerRankText() const { return lowerRankText.Get(); }
    engine::Text* PlayerName() const { return playerName.Get(); }
    engine::Text* Score() const { return score.Get(); }
    engine::Image* Background() const { return background.Get(); }
    engine::Image* Avatar() const { return avatar.Get(); }
    engine::Image* Flag() const { return flag.Get(); }
    engine::Image* FlagHolder() const { return flagHolder.Get(); }
    const std::vector<std::string>& FlagHolderSprites() const { return flagHolderSprites; }

    // The frame sprite of `position` (the last one for all lower positions).
    static std::string FrameFor(const std::vector<std::string>& frames, int position);
    // Icons: the one of clamp(rank, 0, count - 1) alone.
    static void ShowRankIcon(const std::vector<engine::Handle<engine::SceneObject>>& icons, int rank);
    // The flag of `code` (or `fallback`) into `image`, its code into `code`.
    static bool ShowFlag(engine::Image* image, engine::Text* codeText, const std::string& code,
                         const std::string& fallback);
    // The avatar of `id` into `image`; false (image unchanged) when none.
    static bool ShowAvatar(engine::Image* image, const std::string& id);

protected:
    void Awake() override;

private:
    struct Data {
        std::string backgroundSprite;
        bool woke = false;
        engine::Handle<FakeLeaderboardScroll> scroll;
        engine::Handle<FakeUiLeaderboard> board;
    } data_;
};

}  // namespace leaderboards

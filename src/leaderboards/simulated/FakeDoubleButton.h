#pragma once
// The level-end board's double button: a rewarded ad at
// "reward_leaderboard_double" that, when it pays, moves the player up again
// by the jump table's band at the rank just reached (at least one place) and
// lets the board play the second move. The ad's answers:
// - reward: the climb;
// - closed without the reward: the top bar back, the button offered again,
//   both level-end buttons usable;
// - nothing loaded (online): the climb all the same;
// - no connection (after the no-internet notice): the top bar back and both
//   buttons usable.
// One press climbs at most once: the first answer decides, later or repeated
// ones are ignored. With no band holding the new rank the next-level button
// is pressed for the player. The button may be offered from each level start
// until it is pressed (CanEnableButton).
//
// The corrected range (r0 at least 1, r1 at least r0) stays in the table, so
// later level-end jumps from that band are at least one place too, until the
// table is loaded again.

#include "engine/gui/Button.h"
#include "framework/events/BoolEvent.h"
#include "gameplay/level/LevelStartedData.h"
#include "ui/views/ButtonElement.h"

namespace gameplay {
class LevelManager;
}
namespace monetization {
class RewardedAdManager;
}

namespace leaderboards {

class FakeLeaderboardAnimator;
class FakeLeaderboardController;

class FakeDoubleButton : public ui::ButtonElement {
    VIALMIX_TYPE(FakeDoubleButton, ui::ButtonElement)
public:
    static constexpr const char* kPlacement = "reward_leaderboard_double";
    static constexpr float kMoveAwayDuration = 0.15f;

    // Scene data.
    FakeLeaderboardController* controller = nullptr;
    engine::Handle<FakeLeaderboardAnimator> animator;
    gameplay::LevelManager* levelManager = nullptr;
    monetization::RewardedAdManager* rewardedAdManager = nullptr;
    framework::BoolEvent* onButtonsStateChanged = nullptr;
    engine::Handle<engine::Button> nextLevelButton;
    engine::Handle<engine::SceneObject> topNavBar;

    bool CanEnableButton() const { return canEnableButton_; }
    void OnDoubleButtonPressed();
    void OnButtonClick() override { OnDoubleButtonPressed(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void IncreasePosition();
    void NotRewarded();
    void ResetButtons();
    void ShowTopBar(bool shown);

    bool canEnableButton_ = true;
};

}  // namespace leaderboards

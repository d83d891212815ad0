/*
 * Runs the double-reward press from the ad to the replayed climb. The press locks the buttons and
 * shows the ad; its answer leads either to IncreasePosition, which draws further places for the
 * player, saves the board and starts the animator, or back to usable buttons. canEnableButton_
 * carries the offer between presses: a press withdraws it, and a level start or an unrewarded ad
 * restores it.
 */
#include "leaderboards/simulated/FakeDoubleButton.h"

#include <memory>

#include "engine/animation/TweenShortcuts.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/BounceTween.h"
#include "leaderboards/simulated/FakeLeaderboardAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "monetization/ads/RewardedAdManager.h"
#include "ui/animation/TransformProperties.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeDoubleButton);

namespace {
constexpr char kLevelTag = 0;
}  // namespace

// The level-end buttons are switched off outside a level-end showing, and a
// level may start from the menu meanwhile: the offer follows every start.
void FakeDoubleButton::Awake() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [this](const gameplay::LevelStartedData&) { canEnableButton_ = true; });
}

void FakeDoubleButton::OnDestroy() {
    ButtonElement::OnDestroy();
    // Matched by target and tag, so the lambda's body plays no part in the removal.
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kLevelTag, [](const gameplay::LevelStartedData&) {});
}

void FakeDoubleButton::ShowTopBar(bool shown) {
    if (engine::SceneObject* bar = topNavBar.Get()) bar->SetActive(shown);
}

void FakeDoubleButton::OnDoubleButtonPressed() {
    // Cleared before the event goes out, so a listener that asks about the offer already gets no.
    canEnableButton_ = false;
    if (onButtonsStateChanged) onButtonsStateChanged->Invoke(false);
    ShowTopBar(false);
    engine::Handle<FakeDoubleButton> self(this);
    // The first answer of this press decides; a repeated or a second one is ignored.
    auto answered = std::make_shared<bool>(false);
    // Wraps a member step for use as an ad callback. All wrappers of one press share the same
    // flag, and the handle turns a late answer into nothing once the button is gone.
    auto once = [self, answered](void (FakeDoubleButton::*step)()) {
        return [self, answered, step] {
            if (*answered || !self) return;
            *answered = true;
            (self.Get()->*step)();
        };
    };
    // Without an ad manager the press is rewarded straight away.
    if (!rewardedAdManager) {
        once (&FakeDoubleButton::IncreasePosition)();
        return;
    }
    rewardedAdManager->Show(kPlacement, once(&FakeDoubleButton::IncreasePosition), once(&FakeDoubleButton::NotRewarded),
                            once(&FakeDoubleButton::IncreasePosition), once(&FakeDoubleButton::ResetButtons));
}

void FakeDoubleButton::NotRewarded() {
    // Sets the offer again before unlocking; the last ad callback goes to ResetButtons directly
    // and leaves the offer withdrawn.
    canEnableButton_ = true;
    ResetButtons();
}

void FakeDoubleButton::ResetButtons() {
    ShowTopBar(true);
    if (engine::Button* own = ThisButton()) own->interactable = true;
    if (engine::Button* next = nextLevelButton.Get()) next->interactable = true;
}

void FakeDoubleButton::IncreasePosition() {
    ShowTopBar(true);
    engine::Button* next = nextLevelButton.Get();
    const int position = controller ? controller->NewPosition() : 0;
    PositionsData* band = controller ? controller->GetBandAtPosition(position) : nullptr;
    // A band implies a controller, so the calls below need no further null check on it.
    std::optional<std::array<int, 2>> prepared = band ? controller->GetRangeAtPosition(position) : std::nullopt;
    // With no band or range to draw from, the press acts as a click on the next-level button, so
    // the player is not left on this screen.
    if (!prepared) {
        if (next) next->onClick.Invoke();
        return;
    }
    // At least one place. With negative values allowed a band with a
    // negative bound draws from a prepared copy, and the copy is corrected.
    std::array<int, 2> range = *prepared;
    // The lower bound is raised first, then the upper follows it: {-3, 0} becomes {1, 0} and then
    // {1, 1}, while {0, 4} becomes {1, 4}.
    if (range[0] <= 0) range[0] = 1;
    if (range[1] < range[0]) range[1] = range[0];
    const auto& stored = band->leaderboardPositionRange;
    // stored refers to the band itself, so its signs must be read before the next line can
    // overwrite them.
    const bool copyOnly = controller->allowReceivingNegativeValuesFromJsonRank && (stored[0] < 0 || stored[1] < 0);
    if (!copyOnly) band->leaderboardPositionRange = {range[0], range[1]};
    // The order matters: the copy is taken before the player moves and so keeps the old standings
    // for display, while the save further down comes after the move and holds the new ones.
    if (controller->leaderboardCaching) controller->leaderboardCaching->CopyData();
    controller->UpdateCurrentPlayer(engine::Random::Range(range[0], range[1]));
    if (controller->leaderboardCaching) controller->leaderboardCaching->SaveCachingData();
    if (FakeLeaderboardAnimator* a = animator.Get())
        engine::RoutineScheduler::Main().Start(a->ContinueAnimation(), {}, engine::Handle<engine::Object>(a->Owner()));
    // x = 0 is where the button stands when it is alone, and -100 matches the row height in
    // ButtonsAnimator, so it slides to the middle.
    if (next)
        engine::MoveTo(ui::LocalPosition(next->Owner()), {0.f, -100.f, 0.f}, kMoveAwayDuration, next->Owner());
    // Takes as long as the slide, so the double button is gone when the other arrives.
    ScaleUniform(Owner(), 0.f, kMoveAwayDuration, ScaleEase::Linear);
}

}  // namespace leaderboards

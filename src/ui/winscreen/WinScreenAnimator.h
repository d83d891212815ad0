#pragma once
// Conducts the win screen, from a won level to the next one's start. It owns
// no graphics: each visual step is an animator's sequence, chained here.
//
// - Level end: the shell hears OnWinScreenAnimationStarted; once no pour runs
//   the win-screen state opens, the confetti and the strip start together;
//   after the confetti's wait the bottles hide and the gameplay buttons fade
//   out; after the strip the title and the stars play (by onPlayWinAnimation,
//   which the online leaderboard also raises when it closes).
// - Then the chest bar (it may open the chest: the sequence waits for
//   onChestCollected), the unlock bars when shown (each may wait for its
//   popup), then either the leaderboard hand-over or the next-level button.
// - The hand-over: the middle fades out, an ended leaderboard event's prize
//   view opens and is answered, then the leaderboard screen opens.
// - Level start: the gameplay buttons fade in again (not on a restart).
//
// Waits for the player (chest, popups) are unbounded on purpose. A leaderboard
// screen that does not exist yet is logged once: the middle stays, the prize
// step still runs, and the next-level button plays instead; the online
// board's answer is awaited at most kResponseTimeout seconds.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/SecventialFader.h"
#include "ui/shell/PauseHandler.h"
#include "ui/shell/UiManager.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace engine {
class ParticleSystem;
}

namespace ui {

class RewardGiver;

class WinScreenAnimator : public engine::Component, public IWinScreenAnimator {
    VIALMIX_TYPE(WinScreenAnimator, engine::Component)
public:
    static constexpr float kConfettiAudioDelay = 1.25f;
    static constexpr float kResponseTimeout = 10.f;

    float animationDelay = 0.f;
    float playLeaderboardDelay = 0.25f;
    std::vector<int> tutorialLevels;
    framework::FloatVariable* stripDisappearDuration = nullptr;
    framework::FloatVariable* stripWaitTime = nullptr;
    IStarsAnimator* starsAnimator = nullptr;
    IRewardProgressAnimator* rewardProgressAnimator = nullptr;
    IStripAnimator* stripAnimator = nullptr;
    INextLevelButtonAnimator* nextLevelButtonAnimator = nullptr;
    ITitleAnimator* titleAnimator = nullptr;
    engine::Handle<SecventialFader> secventialFader;
    ILeaderboardFadeAnimator* leaderboardFadeAnimator = nullptr;
    IRewardsAnimator* rewardsAnimator = nullptr;
    framework::BoolVariable* canPause = nullptr;
    framework::BoolVariable* isPlayingWinScreen = nullptr;
    framework::BoolVariable* shouldPlayLeaderboard = nullptr;
    framework::BoolVariable* showLevelEndLeaderboard = nullptr;
    framework::BoolVariable* isFakeLeaderboard = nullptr;
    framework::BoolVariable* showRewardsInWinScreen = nullptr;
    framework::BoolVariable* showLeaderboardEveryTime = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    // Sound hooks until the sound entries exist.
    std::function<void()> confettiAudio, fireworksAudio;
    framework::SimpleEvent* onHideBottles = nullptr;
    framework::SimpleEvent* onPlayWinAnimation = nullptr;
    framework::SimpleEvent* onWinScreenAnimationEnded = nullptr;
    framework::SimpleEvent* onChestCollected = nullptr;
    framework::SimpleEvent* onActivateLeaderboardAnimator = nullptr;
    UIStateBase* winScreen = nullptr;
    UIStateBase* leaderboardState = nullptr;
    UIStateBase* fakeLeaderboardState = nullptr;
    PauseHandler* pauseHandler = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    std::vector<engine::Handle<engine::ParticleSystem>> confetti;
    IChestProgress* winChest = nullptr;
    // Shows an ended leaderboard event's prize before the hand-over. None:
    // nothing to award.
    RewardGiver* leaderboardRewardGiver = nullptr;
    ILeaderboardResults* leaderboardController = nullptr;
    ILeaderboardResults* fakeLeaderboardController = nullptr;
    // The leaderboard screen's level-end showing; held, never called here
    // (the screen plays it when it opens).
    ILeaderboardAnimator* leaderboardAnimator = nullptr;

    framework::Action<>& OnWinScreenAnimationStarted() override { return onWinScreenAnimationStarted_; }

    // Wired to the unlock popups' close in the scene; a second set is ignored.
    void SetBottlePopupClosed() { bottlePopup_.Set(); }
    void SetBackgroundPopupClosed() { backgroundPopup_.Set(); }
    void SetChestCollected() { chestCollect_.Set(); }

    // The leaderboard would show a position change for the level just won.
    bool CanPlayLeaderboard() const;
    bool IsPlayingWinScreen() const { return isPlayingWinScreen && isPlayingWinScreen->Value(); }
    bool ShouldPlayLeaderboard() const { return shouldPlayLeaderboard && shouldPlayLeaderboard->Value(); }

    void PlayAnimation();
    void FinishAnimation();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowLevelCompleted();
    void ShowGameplayButtons(const gameplay::LevelStartedData& data);
    void SetPlayingWinScreen(bool value);
    void PlayNextLevelButton();
    void PrepareLeaderboard();
    void MissingLeaderboardState(const char* which);
    // The screen the hand-over opens (simulated or online board); null while
    // it does not exist.
    UIStateBase* HandOverState() const;
    float ConfettiTime() const;
    engine::RoutineHandle Run(engine::Routine routine);

    engine::Routine StartUp();
    engine::Routine Confetti();
    engine::Routine SecondAnimation();
    engine::Routine AwardAndLeaderboard();
    engine::Routine LeaderboardRoutine();

    framework::Action<> onWinScreenAnimationStarted_;
    engine::Sequence secondAnimation_;
    engine::Signal chestCollect_, bottlePopup_, backgroundPopup_, awardPrize_;
    bool canFinishAnimation_ = false;
    bool missingStateLogged_ = false;
    bool onlineBoardShown_ = false;
};

}  // namespace ui

/*
 * Runs the win screen as a chain of routines, each waiting on sequences, timers or signals before
 * it starts the next step. The level-end event leads through StartUp() and Confetti() to
 * PlayAnimation(), whose completion starts SecondAnimation(); FinishAnimation() then chooses
 * between the leaderboard routines and the next-level button. Signals carry the outside answers
 * (chest, popups, prize) and are renewed before each wait. Two flags steer repeated calls:
 * canFinishAnimation_ lets one finish through per run, and onlineBoardShown_ makes the next
 * PlayAnimation() end at the button.
 */
#include "ui/winscreen/WinScreenAnimator.h"

#include <algorithm>
#include <memory>

#include "engine/animation/TweenManager.h"
#include "engine/core/EngineLog.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/scene2d/ParticleSystem.h"
#include "ui/winscreen/RewardGiver.h"

namespace ui {

VIALMIX_REGISTER_TYPE(WinScreenAnimator);

namespace {
// The addresses of these constants, not their equal values, tell this component's listeners apart.
constexpr char kEndedTag = 0, kStartedTag = 0, kPlayTag = 0, kChestTag = 0;

bool On(const framework::BoolVariable* v) { return v && v->Value(); }
float Seconds(const framework::FloatVariable* v) { return v ? v->Value() : 0.f; }

// Waits until a sequence has completed or was killed.
engine::Routine UntilDone(engine::Sequence sequence) {
    while (sequence.IsActive()) co_await engine::NextFrame();
}
}  // namespace

void WinScreenAnimator::Awake() {
    if (levelManager) {
        levelManager->OnLevelEnded += framework::Listener<>::ForTarget(this, &kEndedTag, [this] {
            ShowLevelCompleted();
            SetPlayingWinScreen(true);
        });
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartedTag, [this](const gameplay::LevelStartedData& d) {
                ShowGameplayButtons(d);
                SetPlayingWinScreen(false);
            });
    }
    if (onPlayWinAnimation)
        onPlayWinAnimation->Subscribe(framework::Listener<>::ForTarget(this, &kPlayTag, [this] { PlayAnimation(); }));
    // FinishAnimation() goes first for the case where the routine has already ended and only a
    // full chest held the finish back. If the routine is still waiting for the chest,
    // canFinishAnimation_ is false and that call does nothing; the signal then lets the routine go
    // on and finish by itself.
    if (onChestCollected)
        onChestCollected->Subscribe(framework::Listener<>::ForTarget(this, &kChestTag, [this] {
            FinishAnimation();
            SetChestCollected();
        }));
}

void WinScreenAnimator::OnDestroy() {
    if (levelManager) {
        // Removal goes by the same target and tag as in Awake(); the empty lambdas only complete
        // the listener.
        levelManager->OnLevelEnded -= framework::Listener<>::ForTarget(this, &kEndedTag, [] {});
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartedTag, [](const gameplay::LevelStartedData&) {});
    }
    if (onPlayWinAnimation) onPlayWinAnimation->Unsubscribe(framework::Listener<>::ForTarget(this, &kPlayTag, [] {}));
    if (onChestCollected) onChestCollected->Unsubscribe(framework::Listener<>::ForTarget(this, &kChestTag, [] {}));
}

engine::RoutineHandle WinScreenAnimator::Run(engine::Routine routine) {
    return engine::RoutineScheduler::Main().Start(std::move(routine), {}, engine::Handle<engine::Object>(this));
}

void WinScreenAnimator::SetPlayingWinScreen(bool value) {
    if (isPlayingWinScreen) isPlayingWinScreen->SetValue(value);
}

void WinScreenAnimator::ShowLevelCompleted() {
    // Raised before StartUp(), which may wait for canPause, so listeners hear of the win without
    // that delay.
    onWinScreenAnimationStarted_();
    Run(StartUp());
}

engine::Routine WinScreenAnimator::StartUp() {
    // Without a canPause variable there is nothing to wait for and the screen opens at once.
    if (canPause) {
        framework::BoolVariable* pourFree = canPause;
        auto noPour = engine::WaitUntil([pourFree] { return pourFree->Value(); });
        co_await noPour;
    }
    if (pauseHandler) pauseHandler->Pause(winScreen);
    // Started as its own routine and not awaited, so the strip below does not wait for the
    // confetti's timers.
    Run(Confetti());
    if (stripAnimator) stripAnimator->CreateStripAnimation().Play();
}

float WinScreenAnimator::ConfettiTime() const {
    // The first system stands for the whole list; an empty list or a destroyed first system gives
    // 0.
    engine::ParticleSystem* first = confetti.empty() ? nullptr : confetti.front().Get();
    return first ? first->PlaybackTime() : 0.f;
}

engine::Routine WinScreenAnimator::Confetti() {
    for (auto& system : confetti)
        if (engine::ParticleSystem* p = system.Get()) p->Play();
    if (confettiAudio) {
        // The delayed call holds its own copy of the function, so it does not read this component
        // when it fires.
        std::function<void()> play = confettiAudio;
        engine::RoutineScheduler::Main().CallDelayed(kConfettiAudioDelay, [play] { play(); });
    }
    co_await engine::WaitSeconds(ConfettiTime() + animationDelay);
    if (fireworksAudio) fireworksAudio();
    if (onHideBottles) onHideBottles->Invoke();
    if (SecventialFader* fader = secventialFader.Get()) fader->CreateAnimationOut(false).Play();
    // Waits out what is left of the strip's time. If ConfettiTime() is 1, the strip waits 1.5 and
    // disappears in 0.5, this is 1.5 + 0.5 - 1 = 1; if it is 3, the result is negative and becomes
    // 0. animationDelay is not subtracted, so it pushes the title back by its full length.
    co_await engine::WaitSeconds(std::max(0.f, Seconds(stripWaitTime) + Seconds(stripDisappearDuration) - ConfettiTime()));
    // The event reaches PlayAnimation() through the listener added in Awake(); the direct call
    // stands in only when there is no event.
    if (onPlayWinAnimation)
        onPlayWinAnimation->Invoke();
    else
        PlayAnimation();
}

void WinScreenAnimator::PlayAnimation() {
    engine::Sequence sequence = engine::TweenManager::Main().CreateSequence();
    if (titleAnimator) sequence.Append(titleAnimator->CreateTitleSequence());
    // Joined to the title, so both start together.
    if (starsAnimator) sequence.Join(starsAnimator->CreateStarsSequence());
    sequence.Pause();
    // The callback may run after this component is destroyed; the handle then tests false and
    // nothing is touched.
    engine::Handle<WinScreenAnimator> self(this);
    sequence.OnComplete([self] {
        if (!self) return;
        // The online board raises this when it closes: the level's showing
        // is over then, and playing the bars again would open it again.
        if (self->onlineBoardShown_) {
            self->onlineBoardShown_ = false;
            self->PlayNextLevelButton();
            return;
        }
        self->Run(self->SecondAnimation());
    });
    sequence.Play();
}

engine::Routine WinScreenAnimator::SecondAnimation() {
    secondAnimation_ = engine::TweenManager::Main().CreateSequence();
    // A new signal for each run, so one set during an earlier level cannot let this run pass its
    // wait.
    chestCollect_ = engine::Signal();
    const bool chestBar = rewardProgressAnimator && rewardProgressAnimator->IsRewardAvailable();
    // Stays inactive when no reward is available, which leads to the else branch below, as does an
    // inactive sequence from the animator.
    engine::Sequence bar;
    if (chestBar) bar = rewardProgressAnimator->CreateRewardProgressSequence(chestCollect_);
    if (bar.IsActive())
        secondAnimation_.Join(bar);
    else
        chestCollect_.Set();  // no bar holds the sequence
    secondAnimation_.Play();
    engine::Routine played = UntilDone(secondAnimation_);
    co_await std::move(played);
    // Both must have happened before the unlock bars: the sequence is over and the chest signal is
    // set. The member is what SetChestCollected() sets, while the routine awaits a local copy.
    engine::Signal chest = chestCollect_;
    co_await chest;

    // With no unlock bar to play, the finish is allowed right here.
    if (!On(showRewardsInWinScreen) || !rewardsAnimator ||
        (!rewardsAnimator->HasBottleAnimation() && !rewardsAnimator->HasBackgroundAnimation())) {
        canFinishAnimation_ = true;
        FinishAnimation();
        co_return;
    }
    if (rewardsAnimator->HasBottleAnimation()) {
        // Renewed before the animation is built, because the animation receives this signal.
        bottlePopup_ = engine::Signal();
        engine::Sequence bottles = rewardsAnimator->CreateBottleAnimation(bottlePopup_);
        bottles.Play();
        engine::Routine filled = UntilDone(bottles);
        co_await std::move(filled);
        engine::Signal popup = bottlePopup_;
        co_await popup;
    }
    // Reached only after the bottle popup's signal, so the two unlock animations and their popups
    // never overlap.
    if (rewardsAnimator->HasBackgroundAnimation()) {
        backgroundPopup_ = engine::Signal();
        engine::Sequence backgrounds = rewardsAnimator->CreateBackgroundAnimation(backgroundPopup_);
        backgrounds.Play();
        engine::Routine filled = UntilDone(backgrounds);
        co_await std::move(filled);
        engine::Signal popup = backgroundPopup_;
        co_await popup;
    }
    canFinishAnimation_ = true;
    FinishAnimation();
}

void WinScreenAnimator::FinishAnimation() {
    // A chest that is available and full, say 10 of 10 points, holds the finish back.
    // canFinishAnimation_ stays true then, so the call made on onChestCollected can still get
    // through.
    const bool chestOpening = rewardProgressAnimator && rewardProgressAnimator->IsRewardAvailable() && winChest &&
                              winChest->Progress() >= winChest->PointsToUnlock();
    if (chestOpening || !canFinishAnimation_) return;
    // Cleared at once, so a second call in the same run cannot start another hand-over.
    canFinishAnimation_ = false;
    if (shouldPlayLeaderboard) shouldPlayLeaderboard->SetValue(false);
    engine::Handle<WinScreenAnimator> self(this);
    auto prepare = [self] {
        if (self) self->PrepareLeaderboard();
    };
    // playingLevel is read as already moved on to the next level: a value of 8 means level 7 was
    // won. Without the variable the won level counts as 0.
    const int wonLevel = playingLevel ? playingLevel->Value() - 1 : 0;
    const bool tutorial = std::find(tutorialLevels.begin(), tutorialLevels.end(), wonLevel) != tutorialLevels.end();
    if (CanPlayLeaderboard()) {
        if (shouldPlayLeaderboard) shouldPlayLeaderboard->SetValue(true);
        engine::RoutineScheduler::Main().CallDelayed(playLeaderboardDelay, prepare);
    } else if (On(showLevelEndLeaderboard) && On(showLeaderboardEveryTime) && !tutorial) {
        // No position change to show, but the board is wanted every time; tutorial levels still go
        // straight to the button.
        if (onActivateLeaderboardAnimator) onActivateLeaderboardAnimator->Invoke();
        engine::RoutineScheduler::Main().CallDelayed(playLeaderboardDelay, prepare);
    } else {
        PlayNextLevelButton();
    }
}

bool WinScreenAnimator::CanPlayLeaderboard() const {
    const int wonLevel = playingLevel ? playingLevel->Value() - 1 : 0;
    if (std::find(tutorialLevels.begin(), tutorialLevels.end(), wonLevel) != tutorialLevels.end()) return false;
    if (!On(showLevelEndLeaderboard)) return false;
    // The online board must allow the showing itself as well as report a move, say from 12 to 9;
    // the simulated one needs only the move. Equal positions or a missing controller give false.
    if (!On(isFakeLeaderboard))
        return leaderboardController && leaderboardController->CanPlayLeaderboard() &&
               leaderboardController->OldPosition() != leaderboardController->NewPosition();
    return fakeLeaderboardController &&
           fakeLeaderboardController->OldPosition() != fakeLeaderboardController->NewPosition();
}

void WinScreenAnimator::PlayNextLevelButton() {
    if (!nextLevelButtonAnimator) {
        if (onWinScreenAnimationEnded) onWinScreenAnimationEnded->Invoke();
        return;
    }
    engine::Sequence button = nextLevelButtonAnimator->CreateNextLevelButtonSequence([] {});
    // The callback captures the event pointer alone, so it does not depend on this component.
    framework::SimpleEvent* ended = onWinScreenAnimationEnded;
    button.OnComplete([ended] {
        if (ended) ended->Invoke();
    });
    button.Play();
}

void WinScreenAnimator::PrepareLeaderboard() { Run(AwardAndLeaderboard()); }

UIStateBase* WinScreenAnimator::HandOverState() const {
    return On(isFakeLeaderboard) ? fakeLeaderboardState : leaderboardState;
}

engine::Routine WinScreenAnimator::AwardAndLeaderboard() {
    // Nothing to clear the middle for while the leaderboard screen is missing.
    if (leaderboardFadeAnimator && HandOverState()) {
        engine::Sequence fade = leaderboardFadeAnimator->CreateFadeOutSequence();
        engine::Routine faded = UntilDone(fade);
        co_await std::move(faded);
    }
    // Without a reward giver the signal is set before it is awaited, so the wait below passes
    // straight through.
    awardPrize_ = engine::Signal();
    if (leaderboardRewardGiver)
        leaderboardRewardGiver->TrySetRewardPrizeState(awardPrize_);
    else
        awardPrize_.Set();
    engine::Signal award = awardPrize_;
    co_await award;
    // Raised once the prize is answered and before the board opens or its fallback plays.
    if (onWinScreenAnimationEnded) onWinScreenAnimationEnded->Invoke();
    engine::Routine leaderboard = LeaderboardRoutine();
    co_await std::move(leaderboard);
}

void WinScreenAnimator::MissingLeaderboardState(const char* which) {
    // One flag serves both boards, so only the first missing screen is logged; the button plays on
    // each call.
    if (!missingStateLogged_) {
        engine::LogWarning(std::string("Win screen: no ") + which + " screen yet; the next-level button plays instead");
        missingStateLogged_ = true;
    }
    PlayNextLevelButton();
}

engine::Routine WinScreenAnimator::LeaderboardRoutine() {
    if (On(isFakeLeaderboard)) {
        if (!fakeLeaderboardState) {
            MissingLeaderboardState("simulated leaderboard");
            co_return;
        }
        if (titleAnimator) titleAnimator->CreateDecreaseTitleSequence().Play();
        if (pauseHandler) pauseHandler->Pause(fakeLeaderboardState);
        co_return;
    }
    ILeaderboardResults* online = leaderboardController;
    const bool answered = online && online->ResponseProcessed();
    if (online && !answered) {
        // Shared between the timer and the wait because the timer can outlive this routine: an
        // answer after 2 seconds ends the wait, yet the timer still writes the flag at 10.
        auto timedOut = std::make_shared<bool>(false);
        engine::RoutineScheduler::Main().CallDelayed(kResponseTimeout, [timedOut] { *timedOut = true; });
        auto response = engine::WaitUntil([online, timedOut] { return *timedOut || online->ResponseProcessed(); });
        co_await response;
    }
    // Asks for the answer again instead of looking at timedOut, so one that arrives together with
    // the timeout still counts.
    if (!online || !online->ResponseProcessed()) {
        engine::LogWarning("Win screen: no online leaderboard answer; the next-level button plays instead");
        PlayNextLevelButton();
        co_return;
    }
    if (!leaderboardState) {
        MissingLeaderboardState("online leaderboard");
        co_return;
    }
    // Set only when the board is about to open; PlayAnimation() uses it up when the board's
    // closing raises the event.
    onlineBoardShown_ = true;
    if (pauseHandler) pauseHandler->Pause(leaderboardState);
}

void WinScreenAnimator::ShowGameplayButtons(const gameplay::LevelStartedData& data) {
    // Brings back what Confetti() faded out through the same fader.
    if (!data.IsLevelRestart)
        if (SecventialFader* fader = secventialFader.Get()) {
            engine::Sequence in = fader->CreateAnimationIn(true);
            in.Play();
        }
}

}  // namespace ui

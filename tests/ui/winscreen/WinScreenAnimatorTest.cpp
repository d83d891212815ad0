/*
 * Runs a WinScreenAnimator through whole wins and checks which steps play, in what order, and what
 * holds them back. One fake stands in for the screen's parts and writes a step's name to a journal
 * as the step starts. Listeners add the end-of-animation and leaderboard events to the same list,
 * so one vector shows the full order. The fixture wires the animator to that fake and to shared
 * variables, and Win() reports the level's end. A test sets the fake's fields, lets time run with
 * Seconds(), then reads the journal and the current popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/TweenManager.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Image.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/UiTestSupport.h"
#include "ui/animation/SecventialFader.h"
#include "ui/shell/PauseHandler.h"
#include "ui/winscreen/RewardGiver.h"
#include "ui/winscreen/WinScreenAnimator.h"

namespace ui {
namespace {

// Each step is a timed empty sequence that records when it starts.
struct Journal {
    std::vector<std::string> steps;
    bool Has(const std::string& step) const {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
};

// The sequence is returned paused, so building it records nothing; the name is written once the
// sequence runs. The callback holds the journal by reference, so the journal has to outlive the
// sequence, while the name is copied because the argument is gone by then.
engine::Sequence Step(Journal& journal, std::string name, float seconds = 0.1f) {
    engine::Sequence s = engine::TweenManager::Main().CreateSequence();
    s.AppendCallback([&journal, name] { journal.steps.push_back(name); });
    s.AppendInterval(seconds);
    s.Pause();
    return s;
}

// One object implements all nine interfaces so that their steps land in a single journal and can
// be compared by order. The fields are the knobs a test turns before Win().
struct FakeParts : IStarsAnimator, IStripAnimator, ITitleAnimator, IRewardProgressAnimator, IRewardsAnimator,
                   INextLevelButtonAnimator, IChestProgress, ILeaderboardResults, ILeaderboardFadeAnimator {
    Journal journal;
    bool rewardAvailable = true;
    // 1 of 5 points is a chest that is not full, so by default the chest bar sets its signal and
    // nothing waits for a collection.
    int progress = 1, points = 5;
    // The chest bar sets its signal at its end unless the chest opens.
    bool bottleAnimation = false, bottleUnlocks = false, signalWhenFull = false;
    // Equal positions mean no move on the leaderboard; a test that wants the hand-over lowers
    // newPosition, as 3 to 2 is a move up.
    int oldPosition = 3, newPosition = 3;
    engine::Signal lastBottleSignal;

    engine::Sequence CreateStarsSequence() override { return Step(journal, "stars"); }
    engine::Sequence CreateStripAnimation() override { return Step(journal, "strip"); }
    engine::Sequence CreateTitleSequence() override { return Step(journal, "title"); }
    engine::Sequence CreateDecreaseTitleSequence() override { return Step(journal, "title up"); }
    bool IsRewardAvailable() const override { return rewardAvailable; }
    engine::Sequence CreateRewardProgressSequence(engine::Signal signal) override {
        engine::Sequence s = Step(journal, "chest bar");
        // Progress is compared when the bar ends, not when the sequence is built. 1 of 5 sets the
        // signal; 5 of 5 leaves it unset unless signalWhenFull is on, and the win screen then has
        // to be released by the chest-collected event.
        s.AppendCallback([this, signal]() mutable {
            if (progress < points || signalWhenFull) signal.Set();
        });
        return s;
    }
    int NextBottleLevel() const override { return 5; }
    int NextBackgroundLevel() const override { return 5; }
    bool HasBottleAnimation() const override { return bottleAnimation; }
    bool HasBackgroundAnimation() const override { return false; }
    engine::Sequence CreateBottleAnimation(engine::Signal signal) override {
        lastBottleSignal = signal;
        engine::Sequence s = Step(journal, "bottle bar");
        // With bottleUnlocks on, the bar ends without setting the signal, as if an unlock popup
        // were open; SetBottlePopupClosed() on the animator has to release the wait.
        s.AppendCallback([this, signal]() mutable {
            if (!bottleUnlocks) signal.Set();
        });
        return s;
    }
    engine::Sequence CreateBackgroundAnimation(engine::Signal) override { return Step(journal, "background bar"); }
    // The end callback runs after the step's interval, which is why "ended" follows "button" in
    // the journal.
    engine::Sequence CreateNextLevelButtonSequence(std::function<void()> end) override {
        engine::Sequence s = Step(journal, "button");
        s.AppendCallback(end);
        return s;
    }
    int Progress() const override { return progress; }
    int PointsToUnlock() const override { return points; }
    // Emptying the chest makes progress 0 of 5, so a later check no longer finds it full.
    void OpenChest() override { progress = 0; }
    bool HasOpenListener() const override { return true; }
    // Unlike the other steps this one plays itself before it is returned, so asking for it is
    // enough to put "fade out" in the journal.
    engine::Sequence CreateFadeOutSequence() override {
        engine::Sequence s = Step(journal, "fade out");
        s.Play();
        return s;
    }
    int OldPosition() const override { return oldPosition; }
    int NewPosition() const override { return newPosition; }
};

// Holds a complete win screen for each test: UI states, pause handler, level manager, variables,
// events and the animator under test, whose nine part pointers lead to the same fake.
class WinScreenAnimatorTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        game = MakeState<UIState>("GameplayState");
        winState = MakeState<UIStatePopup>("WinScreen");
        fakeBoard = MakeState<UIStatePopup>("FakeLeaderboard");
        auto bools = [](const char* name, bool value) {
            auto* v = Assets().Create<framework::BoolVariable>(name);
            v->SetValue(value);
            return v;
        };
        isGameOn = bools("IsGameOn", true);
        // The pause handler and the animator share this variable; setting it to false is how a
        // test imitates a pour still in progress.
        canPause = bools("CanPause", true);
        pause = Assets().Create<PauseHandler>("PauseHandler");
        pause->uiSystem = system;
        pause->gameState = game;
        pause->emptyPopupState = emptyPopup;
        pause->isGameOn = isGameOn;
        pause->canPause = canPause;
        levels = Assets().Create<gameplay::LevelManager>("LevelManager");
        playing = Assets().Create<framework::IntVariable>("PlayingLevel");
        // PlayingLevel is one past the level just won, so 6 means a win on level 5, which is
        // outside the tutorial levels 1 and 2 set below.
        playing->SetValue(6);
        stripWait = Assets().Create<framework::FloatVariable>("StripWait");
        stripWait->SetValue(0.5f);
        ended = Assets().Create<framework::SimpleEvent>("OnWinScreenAnimationEnded");
        chestCollected = Assets().Create<framework::SimpleEvent>("OnChestCollected");
        activateBoard = Assets().Create<framework::SimpleEvent>("OnActivateLeaderboardAnimator");
        // Events go into the same journal as the steps, so their place among the steps can be
        // checked too.
        ended->Subscribe(framework::Listener<>([this] { fake.journal.steps.push_back("ended"); }));
        activateBoard->Subscribe(framework::Listener<>([this] { fake.journal.steps.push_back("activate board"); }));

        engine::SceneObject* o = engine::NewObject("Shell");
        // The object stays inactive while its component is wired, so that activation finds the
        // fields already filled.
        o->SetActive(false);
        w = o->AddComponent<WinScreenAnimator>();
        w->animationDelay = 0.2f;
        w->tutorialLevels = {1, 2};
        w->stripWaitTime = stripWait;
        w->starsAnimator = &fake;
        w->stripAnimator = &fake;
        w->titleAnimator = &fake;
        w->rewardProgressAnimator = &fake;
        w->rewardsAnimator = &fake;
        w->leaderboardFadeAnimator = &fake;
        w->nextLevelButtonAnimator = &fake;
        w->winChest = &fake;
        w->fakeLeaderboardController = &fake;
        w->canPause = canPause;
        w->isPlayingWinScreen = bools("IsPlayingWinScreen", false);
        w->shouldPlayLeaderboard = bools("ShouldPlayLeaderboard", false);
        w->showLevelEndLeaderboard = bools("ShowLevelEndLeaderboard", true);
        w->isFakeLeaderboard = bools("IsFakeLeaderboard", true);
        w->showRewardsInWinScreen = bools("ShowRewardsInWinScreen", true);
        w->showLeaderboardEveryTime = bools("ShowLeaderboardEveryTime", false);
        w->playingLevel = playing;
        w->onWinScreenAnimationEnded = ended;
        w->onChestCollected = chestCollected;
        w->onActivateLeaderboardAnimator = activateBoard;
        w->winScreen = winState;
        w->fakeLeaderboardState = fakeBoard;
        w->pauseHandler = pause;
        w->levelManager = levels;
        // Stores the frame in which the sound is asked for; -1 means it has not played.
        w->confettiAudio = [this] { confettiAt = engine::Engine::Current().Loop().GetTime().frameCount; };
        o->SetActive(true);
        game->Activate();
        Frames(1);
    }
    // The frame is noted before the level ends, so that delays are counted from the win itself.
    void Win() {
        startFrame = engine::Engine::Current().Loop().GetTime().frameCount;
        levels->OnLevelEnded();
    }
    const std::vector<std::string>& Steps() const { return fake.journal.steps; }

    FakeParts fake;
    UIState* game = nullptr;
    UIStatePopup *winState = nullptr, *fakeBoard = nullptr;
    framework::BoolVariable *isGameOn = nullptr, *canPause = nullptr;
    PauseHandler* pause = nullptr;
    gameplay::LevelManager* levels = nullptr;
    framework::IntVariable* playing = nullptr;
    framework::FloatVariable* stripWait = nullptr;
    framework::SimpleEvent *ended = nullptr, *chestCollected = nullptr, *activateBoard = nullptr;
    WinScreenAnimator* w = nullptr;
    long long confettiAt = -1, startFrame = 0;
};

TEST_F(WinScreenAnimatorTest, AWinDuringAPourWaitsThenPlaysEveryStepInOrder) {
    canPause->SetValue(false);
    Win();
    Seconds(1.0);
    // The win counts as playing from the start, although the popup has not opened and no step has
    // run while canPause is false.
    EXPECT_TRUE(w->IsPlayingWinScreen());
    EXPECT_NE(system->CurrentPopupState(), winState);
    EXPECT_TRUE(Steps().empty());
    canPause->SetValue(true);
    // Win() noted its frame a second earlier; the count starts again here because the confetti
    // waits for the pour. At 60 frames a second, 1.25 s is 75 frames.
    startFrame = engine::Engine::Current().Loop().GetTime().frameCount;
    Seconds(3.0);
    EXPECT_EQ(system->CurrentPopupState(), winState);
    // No "bottle bar" because the fake reports no bottle animation, and no "fade out" because the
    // positions are equal.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"strip", "title", "stars", "chest bar", "button", "ended"}));
    // The confetti's sound 1.25 s (75 frames) after the confetti started.
    EXPECT_NEAR(static_cast<double>(confettiAt - startFrame), 75.0, 2.0);
}

// The two waits add up to 0.7 s, which lies between the checks at 0.6 s and 0.8 s. Run side by
// side they would be over after 0.5 s and the first check would fail.
TEST_F(WinScreenAnimatorTest, TheTitleWaitsForTheConfettiAndTheStrip) {
    Win();
    Seconds(0.6);  // the confetti's 0.2 s and the strip's 0.5 s are not over
    EXPECT_FALSE(fake.journal.Has("title"));
    Seconds(0.2);
    EXPECT_TRUE(fake.journal.Has("title"));
}

// With 5 of 5 points the fake's chest bar leaves its signal unset, so the sequence stops right
// after that bar and neither the bottle bar nor the button may start.
TEST_F(WinScreenAnimatorTest, AFullChestHoldsTheSequenceUntilItsPrizesAreCollected) {
    fake.progress = fake.points;
    fake.bottleAnimation = true;
    Win();
    Seconds(3.0);
    EXPECT_FALSE(fake.journal.Has("bottle bar"));
    EXPECT_FALSE(fake.journal.Has("button"));
    // The chest is emptied before the event, since a chest that is still full at the end defers
    // the finish.
    fake.OpenChest();
    chestCollected->Invoke();
    Seconds(1.0);
    EXPECT_EQ(Steps().back(), "ended");
    EXPECT_TRUE(fake.journal.Has("bottle bar"));
}

// The chest is still full when the rest is done: the finish waits for the
// chest-collected event.
TEST_F(WinScreenAnimatorTest, AFullChestDefersTheFinishToItsCollection) {
    fake.progress = fake.points;
    // Lets the chest bar's own wait pass with 5 of 5 points, so what holds the button back is the
    // check at the end and not the signal.
    fake.signalWhenFull = true;
    Win();
    Seconds(3.0);
    EXPECT_FALSE(fake.journal.Has("button"));
    fake.OpenChest();
    chestCollected->Invoke();
    Seconds(1.0);
    EXPECT_TRUE(fake.journal.Has("button"));
}

// The title alone needs 0.7 s, so at 0.3 s the chest bar has not been reached; the event must not
// jump ahead to the button.
TEST_F(WinScreenAnimatorTest, AChestCollectedEarlyDoesNotFinish) {
    fake.progress = fake.points;
    Win();
    chestCollected->Invoke();  // long before the chest bar
    Seconds(0.3);
    EXPECT_FALSE(fake.journal.Has("button"));
}

TEST_F(WinScreenAnimatorTest, AnUnlockingSkinWaitsForItsPopupAndRewardsOffSkipTheBars) {
    fake.bottleAnimation = true;
    fake.bottleUnlocks = true;
    Win();
    Seconds(3.0);
    EXPECT_TRUE(fake.journal.Has("bottle bar"));
    EXPECT_FALSE(fake.journal.Has("button"));
    // Nothing else releases the wait: the fake's bar left its signal unset.
    w->SetBottlePopupClosed();
    Seconds(1.0);
    EXPECT_TRUE(fake.journal.Has("button"));

    // Second win in the same test. The journal is cleared because "bottle bar" from the first win
    // would still be found, and the level start and UI reset leave the first win screen.
    // bottleUnlocks stays on, so a bar that still ran would also hold back the button.
    fake.journal.steps.clear();
    w->showRewardsInWinScreen->SetValue(false);
    levels->OnLevelStarted(gameplay::LevelStartedData(false, false));
    system->Reset();
    system->Initialize();
    game->Activate();
    Win();
    Seconds(3.0);
    EXPECT_FALSE(fake.journal.Has("bottle bar"));
    EXPECT_TRUE(fake.journal.Has("button"));
}

TEST_F(WinScreenAnimatorTest, LeaderboardHandOver) {
    // The fields up to boardState are the case's inputs, the rest what is expected; boardState
    // false means the animator has no leaderboard state to open.
    struct Case {
        const char* name;
        int wonLevel;
        int oldPosition, newPosition;
        bool everyTime;
        bool boardState;
        bool shouldPlay, activated, boardOpens, button;
        bool faded;  // the middle cleared for a board that opens
    };
    // A move from 3 to 2 opens the board through ShouldPlayLeaderboard, while an unchanged
    // position with everyTime opens it through the activate event. Level 2 is a tutorial level, so
    // neither the move nor everyTime counts there. In the last row the move is still noted, but
    // without a state the button comes instead.
    const std::vector<Case> cases = {
        {"moved up: the board plays the change", 5, 3, 2, false, true, true, false, true, false, true},
        {"after a tutorial level: none", 2, 3, 2, true, true, false, false, false, true, false},
        {"unchanged, every time: the board still opens", 5, 3, 3, true, true, false, true, true, false, true},
        {"unchanged: the button", 5, 3, 3, false, true, false, false, false, true, false},
        {"no board screen yet: the button", 5, 3, 2, false, false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.journal.steps.clear();
        system->Reset();
        system->Initialize();
        game->Activate();
        // Undoes the offset of PlayingLevel: a win on level 5 is stored as 6.
        playing->SetValue(c.wonLevel + 1);
        fake.oldPosition = c.oldPosition;
        fake.newPosition = c.newPosition;
        w->showLeaderboardEveryTime->SetValue(c.everyTime);
        w->fakeLeaderboardState = c.boardState ? fakeBoard : nullptr;
        Win();
        Seconds(3.0);
        EXPECT_EQ(w->ShouldPlayLeaderboard(), c.shouldPlay);
        EXPECT_EQ(fake.journal.Has("activate board"), c.activated);
        EXPECT_EQ(system->CurrentPopupState() == fakeBoard, c.boardOpens);
        EXPECT_EQ(fake.journal.Has("title up"), c.boardOpens);
        EXPECT_EQ(fake.journal.Has("button"), c.button);
        EXPECT_EQ(fake.journal.Has("fade out"), c.faded);
        // The end event is expected in every case, with the button or with the board.
        EXPECT_TRUE(fake.journal.Has("ended"));
        // Ends this win before the next round; the cases share one animator, so what it keeps
        // would carry over.
        levels->OnLevelStarted(gameplay::LevelStartedData(false, false));
    }
}

// An ended leaderboard event's prize comes between the fade-out and the board.
TEST_F(WinScreenAnimatorTest, APendingPrizeHoldsTheHandOverUntilItIsCollected) {
    // Stays pending until Clear() is called, so the hand-over goes on only once the prize has been
    // dealt with.
    struct Prize : IPendingPrize {
        bool pending = true;
        bool HasPrize() const override { return pending; }
        LeaderboardPrizeAmounts Amounts() const override { return {100, 0, 0, 0, 0}; }
        void Clear() override { pending = false; }
    } prize;
    UIStatePopup* prizeState = MakeState<UIStatePopup>("PrizeView");
    engine::SceneObject* o = engine::NewObject("PrizeView");
    o->AddComponent<engine::RectTransform>();
    auto* giver = o->AddComponent<RewardGiver>();
    giver->pauseHandler = pause;
    giver->prizeToAward = &prize;
    giver->prizeState = prizeState;
    w->leaderboardRewardGiver = giver;
    // A move from 3 to 2 makes the board due, which gives the prize something to hold back.
    fake.newPosition = 2;
    Win();
    Seconds(3.0);
    EXPECT_EQ(system->CurrentPopupState(), prizeState);
    EXPECT_TRUE(fake.journal.Has("fade out"));
    EXPECT_FALSE(fake.journal.Has("ended"));
    EXPECT_FALSE(fake.journal.Has("title up"));
    // The test plays the prize view's part by hand: first it is shown, then its button is pressed.
    giver->Activated();
    giver->OnReceiveButtonPress();
    Seconds(0.2);
    EXPECT_EQ(Steps().back(), "title up");
    EXPECT_EQ(system->CurrentPopupState(), fakeBoard);
    // The callback is static and would outlive this test, so it is emptied for the tests that
    // follow.
    RewardGiver::OnReceivePress() = nullptr;
}

TEST_F(WinScreenAnimatorTest, GameplayButtonsFadeBackInExceptOnARestart) {
    engine::SceneObject* o = engine::NewObject("Buttons");
    o->AddComponent<engine::RectTransform>();
    auto* image = o->AddComponent<engine::Image>();
    auto* fader = o->AddComponent<SecventialFader>();
    fader->SetFadeDuration(0.1f);
    fader->objects = {{UiElement(image)}};
    w->secventialFader = fader;
    Win();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    // The second flag marks a restart: the buttons stay faded out, and only the ordinary start
    // after it brings them back.
    levels->OnLevelStarted(gameplay::LevelStartedData(false, true));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 0.f);
    levels->OnLevelStarted(gameplay::LevelStartedData(false, false));
    Seconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_FALSE(w->IsPlayingWinScreen());
}

}  // namespace
}  // namespace ui

// The simulated board's level-end showing, conducted on the small board: the
// scrolls and their ticks, the centring, the showing without a move, the
// failures that must not strand the player, closing, and the menu opening.
// The list area is eight rows high unless a case says otherwise.

#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/GraphicRaycaster.h"
#include "leaderboards/simulated/ButtonsAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardAnimator.h"

namespace leaderboards::testing {
namespace {

// Counts both ways of playing together. The function given to the second overload is not called,
// so code that waits for an AudioSource gets nothing from it.
struct CountingSound : gameplay::IPlayableSound {
    int plays = 0;
    void Play() override { ++plays; }
    void Play(std::function<void(engine::AudioSource*)>) override { ++plays; }
};

// Adds to the board what the conductor is wired to: the shared variables, the buttons, the overlay
// and the canvas groups. The tests drive it through Activated, frames and Deactivated, and read
// the outcome from the content's height, the button flags and the sound counts.
class FakeLeaderboardAnimatorTest : public BoardFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because root, content, view, pinned, board, store and
        // controller are used below.
        BoardFixture::SetUp();
        endScreen = Make<framework::BoolVariable>("IsEndScreenLeaderboard");
        shouldPlay = Make<framework::BoolVariable>("ShouldPlayLeaderboard");
        noReason = Make<framework::IntVariable>("ShowForNoReason");
        // Two seconds: the showing without a move must keep the next-level button off 1.8 s after
        // the overlay is gone, and turn it on within the half second after that.
        noReason->SetValue(2);
        animationEnd = Make<framework::SimpleEvent>("OnLeaderboardAnimationEnd");

        area = Rect(root, "ListArea", {900.f, kRowHeight * 8});
        engine::SceneObject* bar = engine::NewObject("Buttons", root);
        twice = engine::NewObject("Double", bar)->AddComponent<engine::Button>();
        next = engine::NewObject("Next", bar)->AddComponent<engine::Button>();
        buttons = bar->AddComponent<ButtonsAnimator>();
        buttons->doubleButton = twice;
        buttons->nextLevelButton = next;
        // Both conditions are met, so neither of them is what holds the double button back in the
        // showing without a move.
        buttons->isRewardedReady = [] { return true; };
        buttons->canEnableButton = [] { return true; };
        engine::SceneObject* overlayObject = engine::NewObject("Overlay", root);
        overlay = overlayObject->AddComponent<engine::CanvasGroup>();
        overlayCanvas = overlayObject->AddComponent<engine::Canvas>();
        overlayInput = overlayObject->AddComponent<engine::GraphicRaycaster>();
        rowsGroup = content->Owner()->AddComponent<engine::CanvasGroup>();
        pinnedGroup = pinned->Owner()->AddComponent<engine::CanvasGroup>();
        listInput = view->Owner()->AddComponent<engine::CanvasGroup>();
        header = engine::NewObject("Header", root);
        rewards = engine::NewObject("Rewards", root);

        animator = root->AddComponent<FakeLeaderboardAnimator>();
        animator->onLeaderboardAnimationEnd = animationEnd;
        animator->shouldPlayLeaderboard = shouldPlay;
        animator->isEndScreenLeaderboard = endScreen;
        animator->showForNoReasonLeaderboardDuration = noReason;
        animator->leaderboardState = board->leaderboardState;
        animator->leaderboardController = controller;
        animator->leaderboardCaching = store;
        animator->animatorHelper = helper;
        animator->currentPlayerHolder = pinned->Owner();
        // One rect serves as mask, player list and middle, so a change to area->sizeDelta reaches
        // the centring and the resize together.
        animator->mask = area;
        animator->playerList = area;
        animator->containerMiddle = area;
        animator->content = content;
        animator->itemTemplate = board->fakeLeaderboardRow;
        animator->canvasPlayers = rowsGroup;
        animator->loadingImage = overlay;
        animator->loadingCanvas2 = overlayCanvas;
        animator->graphicRaycaster = overlayInput;
        animator->currentPlayerCanvas = pinnedGroup;
        animator->playerListGraphicRaycaster = listInput;
        animator->buttonsAnimator = buttons;
        animator->ui = {header};
        animator->rewardsPanel = rewards;
        // The animator gets the addresses of counters that belong to this fixture, so they must
        // live as long as it may play a sound.
        animator->scrollStep = &ticks;
        animator->retractSound = &retracts;
        animator->scrollRect = view->Owner()->GetComponent<engine::ScrollRect>();
        Frames(1);
    }

    // The list content's scroll value, in rows.
    float Value() const { return content->AnchoredPosition().y / kRowHeight; }

    // The player climbs from 0-based `from` to `to` at a level end, and the
    // board opens as the level end's opening does.
    void OpenAtLevelEnd(int from, int to, bool move = true) {
        // The order matters: the player is put at `from`, and SetOldEntry and CopyData record that
        // place before the climb is applied. The climb is given in places, 30 - 20 = 10. Both
        // flags are set before Activated, so they are in place when the opening runs, and the list
        // is built after it.
        Build(60);
        controller->SetCurrentUserRank(from);
        controller->SetOldEntry();
        store->CopyData();
        controller->UpdateCurrentPlayer(from - to);
        ASSERT_EQ(controller->NewPosition(), to);
        endScreen->SetValue(true);
        shouldPlay->SetValue(move);
        animator->Activated();
        board->shouldRefresh = false;
        board->Initialize();
    }

    // Frames until `done` (at most `seconds`), recording the scroll values.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        // `done` is tested before each frame and once more after the last. The values gather
        // across calls, so a test that measures a scroll clears them first and then reads their
        // count as its length in frames, 30 for half a second. A condition that stays false simply
        // lets the time pass.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
            values.push_back(Value());
        }
        return done();
    }
    // The next-level button taking presses marks the end of a showing, with or without a move.
    bool Settled() const { return next->interactable; }

    framework::BoolVariable* endScreen = nullptr;
    framework::BoolVariable* shouldPlay = nullptr;
    framework::IntVariable* noReason = nullptr;
    framework::SimpleEvent* animationEnd = nullptr;
    engine::RectTransform* area = nullptr;
    engine::Button* twice = nullptr;
    engine::Button* next = nullptr;
    ButtonsAnimator* buttons = nullptr;
    engine::CanvasGroup* overlay = nullptr;
    engine::Canvas* overlayCanvas = nullptr;
    engine::GraphicRaycaster* overlayInput = nullptr;
    engine::CanvasGroup* rowsGroup = nullptr;
    engine::CanvasGroup* pinnedGroup = nullptr;
    engine::CanvasGroup* listInput = nullptr;
    engine::SceneObject* header = nullptr;
    engine::SceneObject* rewards = nullptr;
    FakeLeaderboardAnimator* animator = nullptr;
    CountingSound ticks, retracts;
    std::vector<float> values;
};

TEST_F(FakeLeaderboardAnimatorTest, CentringPutsTheRankInTheMiddleOfTheRowsOnScreen) {
    struct Case {
        float rank, rows, centred;
    };
    // The cases fit rank + 1 - rows / 2, with the rows rounded to the nearest whole number: 30 + 1
    // - 8 / 2 = 27, while 5.4 rows count as 5 and give 10 + 1 - 2.5 = 8.5.
    const Case cases[] = {{10, 5, 8.5f}, {10, 6, 8}, {30, 8, 27}, {20, 8, 17}, {10, 5.4f, 8.5f}, {10, 7.6f, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(FakeLeaderboardAnimator::CenteredPosition(c.rank, c.rows), c.centred) << c.rank << " on " << c.rows;
    // The rows on screen are the list area's height over the row height.
    area->sizeDelta = {900.f, kRowHeight * 5};
    EXPECT_EQ(animator->GetCenteredPosition(10), 8.5f);
}

TEST_F(FakeLeaderboardAnimatorTest, AClimbFrom30To20ScrollsTwiceTicksPerRowAndSettles) {
    ASSERT_NO_FATAL_FAILURE(OpenAtLevelEnd(30, 20));
    // The board comes up behind the overlay.
    EXPECT_EQ(overlay->alpha, 1.f);
    EXPECT_TRUE(overlayInput->Enabled());
    EXPECT_FALSE(rowsGroup->blocksRaycasts);
    EXPECT_FALSE(header->ActiveSelf());
    // The first scroll: 1 to 27 in 0.5 s, linear, silent.
    ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling(); }, 1));
    values.clear();
    ASSERT_TRUE(RunUntil([&] { return !animator->IsScrolling(); }, 1));
    // Half a second at 60 frames a second is 30 samples, and the tolerance allows for the frames
    // where the start and the stop are noticed. A linear scroll has its middle sample near (1 +
    // 27) / 2 = 14.
    EXPECT_NEAR(static_cast<double>(values.size()), 30.0, 2.0);
    EXPECT_NEAR(values[values.size() / 2], 14.f, 1.5f);
    EXPECT_EQ(Value(), 27.f);
    EXPECT_EQ(ticks.plays, 0);
    // The second: 27 to 17 in 2 s, exponential ease-out, a tick per whole row.
    ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling(); }, 2));
    // The overlay must be gone before this scroll begins, both to the eye and for input.
    EXPECT_EQ(overlay->alpha, 0.f);
    EXPECT_FALSE(overlayInput->Enabled());
    values.clear();
    ASSERT_TRUE(RunUntil([&] { return !animator->IsScrolling(); }, 3));
    EXPECT_NEAR(static_cast<double>(values.size()), 120.0, 2.0);
    // Half the way in the first tenth of the time.
    EXPECT_NEAR(values[11], 22.f, 0.6f);
    EXPECT_EQ(Value(), 17.f);
    EXPECT_GE(ticks.plays, 5);
    // Ten rows lie between 27 and 17, so more than ten ticks would mean that a row ticked twice.
    EXPECT_LE(ticks.plays, 10);
    EXPECT_EQ(retracts.plays, 1);
    // The copy settles, then the buttons take presses and the old entry is the new.
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 3));
    EXPECT_TRUE(twice->interactable);
    // Once the old entry equals the new one, no climb is left over for a later showing to play
    // again.
    EXPECT_EQ(controller->OldEntry().rank, 20);
    EXPECT_EQ(controller->OldPosition(), controller->NewPosition());
}

TEST_F(FakeLeaderboardAnimatorTest, TheSecondScrollFollowsWhereTheRanksLie) {
    struct Case {
        const char* name;
        int from, to;
        bool secondScroll;
        float end;  // the scroll value when the copy settles
    };
    // With eight rows, rank 2 would centre at 2 + 1 - 4 = -1, so the scroll ends at the top, 0.
    // Rank 12 centres at 12 + 1 - 4 = 9 before and after, which leaves nothing to scroll.
    const Case cases[] = {
        {"old rank in the top half: no second scroll", 3, 1, false, 0.f},
        {"new rank in the top half: to the top", 30, 2, true, 0.f},
        {"centred less than half a row apart: done at once", 12, 12, false, 9.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ticks.plays = 0;
        ASSERT_NO_FATAL_FAILURE(OpenAtLevelEnd(c.from, c.to));
        ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling(); }, 1));
        ASSERT_TRUE(RunUntil([&] { return !animator->IsScrolling(); }, 1));
        // The retract count runs on across the cases, unlike the ticks, so a settling is
        // recognised by the count rising above this value.
        const int before = retracts.plays;
        // Lift (0.25 s) and wait (0.25 s): then either the settling or a scroll.
        ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling() || retracts.plays > before; }, 2));
        EXPECT_EQ(animator->IsScrolling(), c.secondScroll);
        ASSERT_TRUE(RunUntil([&] { return retracts.plays > before; }, 3));
        EXPECT_EQ(Value(), c.end);
        // The first scroll is silent, so without a second one there must be no tick at all.
        if (!c.secondScroll) {
            EXPECT_EQ(ticks.plays, 0);
        }
        ASSERT_TRUE(RunUntil([&] { return Settled(); }, 3));
        // The next case opens the same board again, so this showing is closed first and given two
        // frames.
        animator->Deactivated();
        Frames(2);
    }
}

TEST_F(FakeLeaderboardAnimatorTest, ClosingDuringTheSecondScrollJumpsToItsEndAndStillSettles) {
    int ended = 0;
    animationEnd->Subscribe(framework::Listener<>([&] { ++ended; }));
    ASSERT_NO_FATAL_FAILURE(OpenAtLevelEnd(30, 20));
    ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !animator->IsScrolling(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling(); }, 2));
    // Ten of 120 frames bring the ease-out to about 22.6, well short of 17, so the value read
    // after closing comes from the jump. No frame passes before the checks that follow, so closing
    // must do this work within the call.
    Frames(10);
    animator->Deactivated();
    EXPECT_EQ(Value(), 17.f);
    EXPECT_EQ(retracts.plays, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(endScreen->Value());
    EXPECT_FALSE(animator->IsShowingLevelEnd());
    EXPECT_FALSE(buttons->Owner()->ActiveSelf());
    // The copy settles and the move is booked.
    ASSERT_TRUE(RunUntil([&] { return controller->OldEntry().rank == 20; }, 3));
}

// Whether the move is booked depends on how far the showing got. Closed while the overlay still
// fades, it leaves the old entry at 30; closed during the second scroll, it still settles and
// books rank 20.
TEST_F(FakeLeaderboardAnimatorTest, ClosingBeforeTheLiftStartsNothingMore) {
    ASSERT_NO_FATAL_FAILURE(OpenAtLevelEnd(30, 20));
    ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return !animator->IsScrolling(); }, 1));
    // The overlay is fading: closed now, its completion leads nowhere.
    Frames(4);
    ASSERT_GT(overlay->alpha, 0.f);
    animator->Deactivated();
    const float scroll = Value();
    // Four seconds is longer than the lift, the wait and the 2 s scroll together, so a step that
    // started late would be caught here.
    EXPECT_FALSE(RunUntil([&] { return animator->IsScrolling() || retracts.plays > 0 || next->interactable; }, 4));
    EXPECT_EQ(Value(), scroll);
    EXPECT_EQ(copyRow->Owner()->transform.scaleX, 1.f) << "no lift";
    EXPECT_EQ(controller->OldEntry().rank, 30);
}

TEST_F(FakeLeaderboardAnimatorTest, AShowingWithoutAMoveOffersOnlyTheNextLevelAfterItsWait) {
    ASSERT_NO_FATAL_FAILURE(OpenAtLevelEnd(12, 12, false));
    ASSERT_TRUE(RunUntil([&] { return overlay->alpha == 0.f; }, 2));
    const float scroll = Value();
    const float copyScale = copyRow->Owner()->transform.scaleX;
    // The condition stays false, so the full 108 frames pass, just short of the two seconds set as
    // the wait. The next wait runs to 2.3 s at most.
    RunUntil([] { return false; }, 1.8);
    EXPECT_FALSE(next->interactable);
    ASSERT_TRUE(RunUntil([&] { return next->interactable; }, 0.5));
    EXPECT_FALSE(twice->interactable);
    EXPECT_FALSE(pinned->Owner()->ActiveSelf());
    EXPECT_EQ(Value(), scroll);
    EXPECT_EQ(copyRow->Owner()->transform.scaleX, copyScale);
    EXPECT_EQ(retracts.plays, 0);
}

TEST_F(FakeLeaderboardAnimatorTest, AListThatFailsOrHangsStillOffersTheNextLevelWithinFiveSeconds) {
    struct Case {
        const char* name;
        bool storeReady;
        double notBefore, by;
    };
    // The failing case has to come first, because the loop shares one store and the second case
    // fills it. A list that reports its failure frees the player almost at once; one that stays
    // silent is given up after about five seconds.
    const Case cases[] = {{"the list reports Error", false, 0.0, 0.2}, {"the list never shows its players", true, 4.9, 5.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves the button on, and without this line the next wait would succeed
        // at once.
        next->interactable = false;
        endScreen->SetValue(true);
        shouldPlay->SetValue(true);
        if (c.storeReady) Build(60);
        animator->Activated();
        // A store with no list fails the build; a hanging one never finishes it.
        if (!c.storeReady) board->Initialize();
        if (c.notBefore > 0) {
            EXPECT_FALSE(RunUntil([&] { return next->interactable; }, c.notBefore));
        }
        // This wait covers the rest of the window, for the hanging list 5.2 - 4.9 = 0.3 s.
        EXPECT_TRUE(RunUntil([&] { return next->interactable; }, c.by - c.notBefore));
        // An overlay that cannot be seen could still swallow presses, through its raycaster or its
        // group's flag, so all three are checked.
        EXPECT_EQ(overlay->alpha, 0.f);
        EXPECT_FALSE(overlayInput->Enabled());
        EXPECT_FALSE(overlay->blocksRaycasts);
        animator->Deactivated();
    }
}

TEST_F(FakeLeaderboardAnimatorTest, AMenuOpeningPlaysNothingAndShowsTheRewardPanelOnlyInFirstPlace) {
    // A level-end showing first, closed: the flag is cleared with it.
    ASSERT_NO_FATAL_FAILURE(OpenAtLevelEnd(12, 12, false));
    // The showing without a move hides the pinned row, so the menu opening is tested on a board
    // that another showing has changed, and has to bring that row back.
    RunUntil([] { return false; }, 1);
    animator->Deactivated();
    ASSERT_FALSE(endScreen->Value());
    // Ranks count from 0, so 0 is first place. The second pass also shows that the reward panel
    // goes away again.
    for (int rank : {0, 5}) {
        SCOPED_TRACE(rank);
        controller->SetCurrentUserRank(rank);
        animator->Activated();
        EXPECT_EQ(rewards->ActiveSelf(), rank == 0);
        EXPECT_EQ(overlay->alpha, 0.f);
        EXPECT_FALSE(overlayInput->Enabled());
        EXPECT_TRUE(rowsGroup->blocksRaycasts);
        EXPECT_EQ(rowsGroup->alpha, 1.f);
        EXPECT_EQ(pinnedGroup->alpha, 1.f);
        EXPECT_TRUE(pinned->Owner()->ActiveSelf());
        EXPECT_TRUE(header->ActiveSelf());
        EXPECT_FALSE(buttons->Owner()->ActiveSelf());
        RunUntil([] { return false; }, 1);
        EXPECT_FALSE(animator->IsScrolling());
        animator->Deactivated();
    }
}

TEST_F(FakeLeaderboardAnimatorTest, GoingToMyPositionScrollsToThePlayerAndFreesTheListAfter) {
    Build(60);
    controller->SetCurrentUserRank(30);
    store->CopyData();
    animator->Activated();
    board->Initialize();
    Frames(3);
    // Far off the rows shown: the slow scroll, 2 s, to the player's centred row.
    animator->GoToMyPosition();
    // The list is closed to input from the call itself, before the scroll begins, so a drag cannot
    // disturb it.
    EXPECT_FALSE(listInput->blocksRaycasts);
    ASSERT_TRUE(RunUntil([&] { return animator->IsScrolling(); }, 1));
    values.clear();
    ASSERT_TRUE(RunUntil([&] { return !animator->IsScrolling(); }, 3));
    EXPECT_NEAR(static_cast<double>(values.size()), 120.0, 2.0);
    // With eight rows on screen this is 30 + 1 - 4 = 27. Unlike the first scroll of a level-end
    // showing, this one ticks.
    EXPECT_EQ(Value(), animator->GetCenteredPosition(30));
    EXPECT_GT(ticks.plays, 0);
    EXPECT_TRUE(listInput->blocksRaycasts);
}

TEST_F(FakeLeaderboardAnimatorTest, TheResizeTrimsTheMiddleToWholeRowsOnce) {
    area->sizeDelta = {900.f, kRowHeight * 7.4f};
    // An area of 7.4 rows holds seven whole ones, and the 0.4 row left over is the difference.
    EXPECT_NEAR(animator->CalculateDifference(), kRowHeight * 0.4f, 1e-3f);
    animator->ResizeScreen();
    EXPECT_NEAR(area->sizeDelta.y, kRowHeight * 7.f * 1.01f, 1e-3f);
    // A second call must leave the height at 7.07 rows and not add another hundredth, which would
    // give about 7.14.
    animator->ResizeScreen();
    EXPECT_NEAR(area->sizeDelta.y, kRowHeight * 7.f * 1.01f, 1e-3f);
}

}  // namespace
}  // namespace leaderboards::testing

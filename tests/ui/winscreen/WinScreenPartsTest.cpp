/*
 * Checks the win screen's parts one at a time: star flight, chest bar, unlock bars, next-level
 * button, ribbon height and layout. Each test puts a real component on a fresh object, gives it
 * small fakes for the chest or the unlock table, plays the sequence it creates and looks at the
 * texts, positions and signals that result. A set Signal means that the win screen may go on; an
 * unset one means that something else, such as a popup, has to release it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/UiTestSupport.h"
#include "ui/animation/ProgressBar.h"
#include "ui/winscreen/NextLevelButtonAnimator.h"
#include "ui/winscreen/RewardProgressAnimator.h"
#include "ui/winscreen/RewardsAnimator.h"
#include "ui/winscreen/StarsAnimator.h"
#include "ui/winscreen/TitleAnimator.h"
#include "ui/winscreen/WinScreenAdjuster.h"

namespace ui {
namespace {

// Gives back the rect, not the object; callers reach the object through Owner() to add more
// components.
engine::RectTransform* Rect(const std::string& name, engine::Vec2 at = {}, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::NewObject(name, parent);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->SetAnchoredPosition(at);
    return r;
}
// The object is active when the component is added, so the fields are filled afterwards. Tests of
// components that act on activation build an inactive object by hand instead.
template <class T>
T* With(const std::string& name) {
    return Rect(name)->Owner()->AddComponent<T>();
}

// Counts how often it is opened and empties itself each time. With listened off, no chest screen
// answers the opening.
struct FakeChest : IChestProgress {
    int progress = 0, points = 3, opened = 0;
    bool listened = true;
    int Progress() const override { return progress; }
    int PointsToUnlock() const override { return points; }
    void OpenChest() override {
        ++opened;
        progress = 0;
    }
    bool HasOpenListener() const override { return listened; }
};

// The stored levels are one below the level shown to the player: an entry of 2 unlocks at level 3.
// The unlocked flag is set by the test and not worked out from the entries.
struct FakeTable : IUnlockTable {
    std::vector<Entry> entries;
    bool unlocked = false;
    std::vector<Entry> Entries() const override { return entries; }
    bool HasUnlockedAtCurrentLevel() const override { return unlocked; }
};

class WinScreenPartsTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        levels = Assets().Create<gameplay::LevelManager>("LevelManager");
        current = Assets().Create<gameplay::GameStateVariable>("CurrentLevelState");
        // A second slot that is not the level manager's CurrentState; an animator pointed at it
        // takes the level for a replay.
        replaySlot = Assets().Create<gameplay::GameStateVariable>("PlayingLevelState");
        levels->CurrentState = current;
    }
    // Builds a bar 600 wide whose fill is a child of its background.
    ProgressBar* Bar() {
        engine::RectTransform* back = Rect("Back");
        back->sizeDelta = {600, 50};
        auto* bar = back->Owner()->AddComponent<ProgressBar>();
        bar->fillBar = Rect("Fill", {}, back->Owner());
        return bar;
    }
    gameplay::LevelManager* levels = nullptr;
    gameplay::GameStateVariable *current = nullptr, *replaySlot = nullptr;
};

TEST_F(WinScreenPartsTest, StarsFlyTheirCurveAndStartTogetherWithNoDelay) {
    const engine::Vec2 s{0, -300}, m{100, 260}, e{230, -30};
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0 + 50 + 57.5 = 107.5 and y is -75 + 130
    // - 7.5 = 47.5.
    const engine::Vec2 half = StarsAnimator::Bezier(s, m, e, 0.5f);
    EXPECT_FLOAT_EQ(half.x, 0.25f * s.x + 0.5f * m.x + 0.25f * e.x);
    EXPECT_FLOAT_EQ(half.y, 0.25f * s.y + 0.5f * m.y + 0.25f * e.y);
    // A time past 1 is held at 1, so a star cannot fly beyond its end point.
    EXPECT_FLOAT_EQ(StarsAnimator::Bezier(s, m, e, 2.f).x, e.x);

    auto* stars = With<StarsAnimator>("Stars");
    stars->animationDuration = 0.5f;
    stars->animationDelay = 0.f;
    for (auto& star : stars->stars) {
        star.image = Rect("Star")->Owner()->AddComponent<engine::Image>();
        star.startPosition = Rect("S", s);
        star.midPosition = Rect("M", m);
        star.endPosition = Rect("E", e);
    }
    stars->CreateStarsSequence().Play();
    Seconds(0.25);
    // Midway, all three on the curve at the same point.
    const engine::Vec2 first = stars->stars[0].image->GetRectTransform()->AnchoredPosition();
    // Only between start and end, not at an exact point, so the check does not depend on the
    // easing. The equality in the loop is what shows that the three stars started together.
    EXPECT_GT(first.x, s.x);
    EXPECT_LT(first.x, e.x);
    for (auto& star : stars->stars) {
        const engine::Vec2 p = star.image->GetRectTransform()->AnchoredPosition();
        EXPECT_FLOAT_EQ(p.x, first.x);
        EXPECT_FLOAT_EQ(p.y, first.y);
    }
    // 0.65 s in all, past the 0.5 s flight, so the stars have to rest on the end point at their
    // final scale of 2.
    Seconds(0.4);
    for (auto& star : stars->stars) {
        EXPECT_FLOAT_EQ(star.image->GetRectTransform()->AnchoredPosition().x, e.x);
        EXPECT_FLOAT_EQ(star.image->Owner()->transform.scaleX, 2.f);
    }
}

TEST_F(WinScreenPartsTest, ChestBarShowsAndFillsThePointJustEarned) {
    // shownAtStart and shownAtEnd are the counter's texts; opens and signalled are the state after
    // the opening delay has passed.
    struct Case {
        const char* name;
        int progress;
        bool replay;
        bool listened;
        std::string shownAtStart, shownAtEnd;
        float fillAtEnd;
        bool opens, signalled;
    };
    // The stored progress already includes the point just earned, so the bar starts one lower: 2
    // shows "1/3" and fills to "2/3". A replay at 0 has no lower value to start from and keeps
    // "1/3". At 3 of 3 the chest opens, and the signal is set only if no chest screen is there to
    // do it later.
    const std::vector<Case> cases = {
        {"one point more", 2, false, true, "1/3", "2/3", 2.f / 3.f, false, true},
        {"a replay at 0 stays at 1/N", 0, true, true, "1/3", "1/3", 1.f / 3.f, false, true},
        {"full: opens, waits for the prizes", 3, false, true, "2/3", "3/3", 1.f, true, false},
        {"full, no chest screen: opens and goes on", 3, false, false, "2/3", "3/3", 1.f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeChest chest;
        chest.progress = c.progress;
        chest.listened = c.listened;
        // The case's name is part of the asset's name, so each round has variables of its own.
        auto* available = Assets().Create<framework::BoolVariable>(std::string("v1 ") + c.name);
        available->SetValue(true);
        auto* progress = Assets().Create<framework::IntVariable>(std::string("v2 ") + c.name);
        progress->SetValue(c.progress);
        auto* delay = Assets().Create<framework::FloatVariable>(std::string("v3 ") + c.name);
        delay->SetValue(0.5f);
        auto* animator = With<RewardProgressAnimator>("ChestBar");
        animator->rewardAvailable = available;
        animator->rewardProgress = progress;
        animator->openChestDelay = delay;
        animator->winChest = &chest;
        animator->levelManager = levels;
        // The slot alone decides between a replay and an ordinary win.
        animator->currentGameState = c.replay ? replaySlot : current;
        animator->rewardProgressBar = Bar();
        animator->progressText = Rect("Count")->Owner()->AddComponent<engine::Text>();
        engine::Signal signal;
        engine::Sequence bar = animator->CreateRewardProgressSequence(signal);
        // Read before Play(): the starting text is set while the sequence is built, so the old
        // count is there before the bar moves.
        EXPECT_EQ(animator->progressText->text, c.shownAtStart);
        bar.Play();
        // The fill is over by 0.9 s, but the 0.5 s delay that follows it is not; the 0.6 s below
        // take the time to 1.5 s, past the opening.
        Seconds(0.9);
        EXPECT_EQ(animator->progressText->text, c.shownAtEnd);
        EXPECT_NEAR(animator->rewardProgressBar->FillAmount(), c.fillAtEnd, 1e-4f);
        EXPECT_EQ(chest.opened, 0) << "opens only after its delay";
        Seconds(0.6);
        EXPECT_EQ(chest.opened, c.opens ? 1 : 0);
        EXPECT_EQ(signal.IsSet(), c.signalled);
    }
}

// The points are the N in "1/N" and the divisor of the fill, so 0 is read as 1 and logged.
TEST_F(WinScreenPartsTest, ChestPointsBelowOneReadAsOne) {
    FakeChest chest;
    chest.points = 0;
    auto* animator = With<RewardProgressAnimator>("ChestBar");
    animator->winChest = &chest;
    framework::testing::LogCapture log;
    EXPECT_EQ(animator->PointsToUnlock(), 1);
    // Stops the test here if nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(log.console.empty());
    EXPECT_NE(log.console.back().find("read as 1"), std::string::npos);
}

TEST_F(WinScreenPartsTest, UnlockBarsAimAtTheNearestLevelAndCallUpThePopup) {
    FakeTable table;
    table.entries = {{"Skins/7", 6}, {"Skins/3", 2}, {"Skins/3b", 2}, {"Skins/1", 0}};
    auto* level = Assets().Create<framework::IntVariable>("v4");
    auto* popup = Assets().Create<framework::SimpleEvent>("OnBottleUnlockedPopupDisplay");
    int popups = 0;
    popup->Subscribe(framework::Listener<>([&popups] { ++popups; }));
    auto* animator = With<RewardsAnimator>("Unlocks");
    animator->currentLevel = level;
    animator->levelManager = levels;
    animator->currentGameState = current;
    animator->bottles.table = &table;
    animator->bottles.onUnlockedPopupDisplay = popup;
    animator->bottles.progressBar = Bar();
    animator->bottles.progressText = Rect("Count")->Owner()->AddComponent<engine::Text>();

    level->SetValue(2);
    // At level 2 the nearest unlock is the stored 2, shown as level 3; two entries share it and
    // the first one gives the key.
    animator->ComputeRequiredLevel(animator->bottles);
    EXPECT_EQ(animator->NextBottleLevel(), 3);
    EXPECT_EQ(animator->bottles.requiredKey, "Skins/3") << "equal levels: the first entry";
    // This one returns the stored value, 6, without the one that NextBottleLevel() adds.
    EXPECT_EQ(animator->GetMaxBottleAvailableLevel(), 6);

    // At the unlock level: fills to R/R and the popup opens; its close is the signal.
    level->SetValue(3);
    // The popup needs both the unlock level and a table that reports an unlock, and the fake does
    // not derive the second from the first.
    table.unlocked = true;
    engine::Signal signal;
    animator->CreateBottleAnimation(signal).Play();
    Seconds(1.0);
    EXPECT_EQ(animator->bottles.progressText->text, "3/3");
    EXPECT_EQ(popups, 1);
    EXPECT_FALSE(signal.IsSet());

    // Below the unlock level the bar sets the signal itself.
    level->SetValue(5);
    // The table still reports an unlock, so what keeps the popup count at 1 is the level: 5 of 7
    // is not there yet. The text "5/7" also shows that creating the animation looks up the next
    // unlock again.
    engine::Signal below;
    animator->CreateBottleAnimation(below).Play();
    Seconds(1.0);
    EXPECT_EQ(animator->bottles.progressText->text, "5/7");
    EXPECT_TRUE(below.IsSet());
    EXPECT_EQ(popups, 1);

    // The highest unlock is at level 7, so at 8 there is nothing left to aim at.
    level->SetValue(8);
    EXPECT_FALSE(animator->HasBottleAnimation());
}

// Nobody subscribes to the popup event here, so no close would ever come; the animator has to log
// the event's name and set the signal itself, or the win screen would wait for good. The bar and
// its text are left unset, so this path has to work without them.
TEST_F(WinScreenPartsTest, AnUnlockPopupNobodyAnswersIsLoggedAndTheScreenGoesOn) {
    FakeTable table;
    table.entries = {{"Skins/3", 2}};
    table.unlocked = true;
    auto* level = Assets().Create<framework::IntVariable>("v5");
    level->SetValue(3);
    auto* animator = With<RewardsAnimator>("Unlocks");
    animator->currentLevel = level;
    animator->bottles.table = &table;
    animator->bottles.onUnlockedPopupDisplay = Assets().Create<framework::SimpleEvent>("OnBottleUnlockedPopupDisplay");
    framework::testing::LogCapture log;
    engine::Signal signal;
    animator->CreateBottleAnimation(signal).Play();
    Seconds(1.0);
    EXPECT_TRUE(signal.IsSet());
    ASSERT_FALSE(log.console.empty());
    EXPECT_NE(log.console.back().find("OnBottleUnlockedPopupDisplay"), std::string::npos);
}

TEST_F(WinScreenPartsTest, NextLevelButtonStartsOneLevelPerWinScreen) {
    auto* start = Assets().Create<framework::SimpleEvent>("OnStartLevelPress");
    auto* ended = Assets().Create<framework::SimpleEvent>("OnWinScreenAnimationEnded");
    int starts = 0;
    start->Subscribe(framework::Listener<>([&starts] { ++starts; }));
    engine::SceneObject* o = Rect("NextLevelButton")->Owner();
    o->SetActive(false);
    auto* button = o->AddComponent<engine::Button>();
    auto* animator = o->AddComponent<NextLevelButtonAnimator>();
    animator->nextLevelButton = button;
    animator->onStartLevelPress = start;
    animator->onWinScreenAnimationEnded = ended;
    animator->levelManager = levels;
    // Keeps the close callbacks instead of running them, so the test decides when an interstitial
    // ends.
    std::vector<std::function<void()>> closes;
    bool adAllowed = false;
    animator->canShowInterstitialOnEndLevel = [&adAllowed] { return adAllowed; };
    animator->showInterstitial = [&closes](const char* placement, float, std::function<void()> close) {
        EXPECT_STREQ(placement, "level_complete");
        closes.push_back(close);
    };
    // Activation hides the button: scale 0 and not pressable until the end event.
    o->SetActive(true);
    EXPECT_FALSE(button->interactable);
    EXPECT_FLOAT_EQ(o->transform.scaleX, 0.f);

    // The end callback is empty because the test raises the end event itself, which lets it press
    // the button between the two.
    animator->CreateNextLevelButtonSequence([] {}).Play();
    Seconds(0.6);
    EXPECT_FLOAT_EQ(o->transform.scaleX, 1.f);
    animator->OnNextLevelButtonPress();
    EXPECT_EQ(starts, 0) << "not pressable before the animation ended";
    ended->Invoke();
    EXPECT_TRUE(button->interactable);
    animator->OnNextLevelButtonPress();
    // The first press turns the button off, so a second one in the same win screen starts nothing.
    animator->OnNextLevelButtonPress();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(button->interactable);

    // With an interstitial: the level starts on its close, once, however late.
    levels->OnLevelStarted(gameplay::LevelStartedData(false, false));
    // A new win screen: the level start above ends the old one, and the end event makes the button
    // pressable again.
    adAllowed = true;
    ended->Invoke();
    animator->OnNextLevelButtonPress();
    animator->OnNextLevelButtonPress();
    // Two presses asked for one interstitial. The assertion also guards the closes[0] below.
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(starts, 1);
    // The start waits for this close, and the repeated close is ignored: the count goes from 1 to
    // 2, not to 3.
    closes[0]();
    closes[0]();
    EXPECT_EQ(starts, 2);
}

TEST_F(WinScreenPartsTest, RibbonRisesAboveTheLeaderboardMiddle) {
    // The rows fit y0 = -y - height / 2, then 50 up or down, then the ribbon's height. For y -300
    // and height 400, y0 is 300 - 200 = 100 and the result 100 + 50 + 170 = 320; for -200, y0 is 0
    // and the result 120.
    struct Case { float y, height, ribbon, expected; };
    const std::vector<Case> cases = {
        {-300, 400, 170, 100 + 50 + 170},  // y0 above 0: +50
        {-200, 400, 170, 0 - 50 + 170},    // y0 exactly 0: -50
        {-100, 400, 170, -100 - 50 + 170},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(TitleAnimator::RaisedY(c.y, c.height, c.ribbon), c.expected);
}

TEST_F(WinScreenPartsTest, TheRewardLayoutOnlyWithTheSwitchOnAndUnlocksAhead) {
    struct Case { const char* name; bool on; int level; bool rewardLayout; };
    const std::vector<Case> cases = {
        {"on, unlocks ahead", true, 4, true},
        {"off", false, 4, false},
        {"on, every unlock passed", true, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTable table;
        // The stored 6 unlocks at level 7, so level 4 still has it ahead and level 9 has passed
        // it.
        table.entries = {{"Skins/7", 6}};
        auto* on = Assets().Create<framework::BoolVariable>(std::string("v6 ") + c.name);
        on->SetValue(c.on);
        auto* level = Assets().Create<framework::IntVariable>(std::string("v7 ") + c.name);
        level->SetValue(c.level);
        auto* rewards = With<RewardsAnimator>("Unlocks");
        rewards->bottles.table = &table;
        engine::SceneObject* o = engine::NewObject("Adjuster");
        // The adjuster picks its layout on activation, so it is wired while inactive and the
        // positions below are in place as the defaults it can return to.
        o->SetActive(false);
        auto* adjuster = o->AddComponent<WinScreenAdjuster>();
        adjuster->showRewardsInWinScreen = on;
        adjuster->currentLevel = level;
        adjuster->rewardsAnimator = rewards;
        adjuster->levelManager = levels;
        // The default heights 1 to 4 differ, so a mix-up between the holders would show; x is 7 to
        // prove that only y is moved.
        adjuster->starsHolder = Rect("Stars", {7, 1});
        adjuster->progressHolder = Rect("Progress", {0, 2});
        adjuster->rewardsHolder = Rect("Rewards", {0, 3});
        adjuster->nextLevelButton = Rect("Button", {0, 4});
        o->SetActive(true);
        const std::vector<float> expected = c.rewardLayout ? std::vector<float>{-100, 150, -375, -750}
                                                           : std::vector<float>{1, 2, 3, 4};
        EXPECT_EQ((std::vector<float>{adjuster->starsHolder->AnchoredPosition().y,
                                      adjuster->progressHolder->AnchoredPosition().y,
                                      adjuster->rewardsHolder->AnchoredPosition().y,
                                      adjuster->nextLevelButton->AnchoredPosition().y}),
                  expected);
        EXPECT_FLOAT_EQ(adjuster->starsHolder->AnchoredPosition().x, 7.f);
        // Every unlock passed by the next level start: back to the default.
        level->SetValue(20);
        // The layout is chosen again at each level start. At level 20 the unlock at 7 is passed,
        // so in the first case the progress holder goes from 150 back to 2; in the others it is
        // there already.
        levels->OnLevelStarted(gameplay::LevelStartedData(false, false));
        EXPECT_FLOAT_EQ(adjuster->progressHolder->AnchoredPosition().y, 2.f);
    }
}

}  // namespace
}  // namespace ui

/*
 * Tests how a leaderboard prize is handed over after a win, and the fade-out that clears the win
 * screen for the leaderboard. The fixture pauses the game into the win screen and wires a
 * RewardGiver to a fake prize and five fake wallets. A test sets the prize with Pending, then
 * calls Open, which asks the giver to open the prize view and activates it if that worked. The
 * signal that comes back tells whether the win screen may go on: set at once when nothing opens,
 * otherwise set by the receive press. Time is advanced by hand, so the waits follow the short
 * durations set up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/UiTestSupport.h"
#include "ui/animation/SecventialFader.h"
#include "ui/shell/PauseHandler.h"
#include "ui/winscreen/LeaderboardAnimator.h"
#include "ui/winscreen/RewardGiver.h"
#include "ui/winscreen/RewardProgressAnimator.h"
#include "ui/winscreen/StarsAnimator.h"
#include "ui/winscreen/TitleAnimator.h"

namespace ui {
namespace {

engine::SceneObject* UiObject(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject* o = engine::NewObject(name, parent);
    o->AddComponent<engine::RectTransform>();
    return o;
}

// Clear drops the flag but leaves the amounts. A giver that read the amounts without asking
// HasPrize would credit them again, and the wallet checks would show it.
struct FakePrize : IPendingPrize {
    bool pending = false;
    LeaderboardPrizeAmounts amounts;
    bool HasPrize() const override { return pending; }
    LeaderboardPrizeAmounts Amounts() const override { return amounts; }
    void Clear() override { pending = false; }
};

// Adds up without any limit, so a prize credited twice shows as a doubled value, 100 instead of
// 50. The icon given here is also the sprite expected in the prize line.
struct FakeWallet : IPrizeWallet {
    std::string icon;
    int value = 0;
    explicit FakeWallet(std::string i) : icon(std::move(i)) {}
    std::string Icon() const override { return icon; }
    void Add(int amount) override { value += amount; }
};

class PrizeAwardTest : public testing::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        game = MakeState<UIState>("GameplayState");
        winState = MakeState<UIStatePopup>("WinScreen");
        prizeState = MakeState<UIStatePopup>("PrizeView");
        canPause = Assets().Create<framework::BoolVariable>("CanPause");
        canPause->SetValue(true);
        auto* gameOn = Assets().Create<framework::BoolVariable>("IsGameOn");
        gameOn->SetValue(true);
        pause = Assets().Create<PauseHandler>("PauseHandler");
        pause->uiSystem = system;
        pause->gameState = game;
        pause->emptyPopupState = emptyPopup;
        pause->isGameOn = gameOn;
        pause->canPause = canPause;
        rank = Assets().Create<framework::IntVariable>("LeaderboardRank");

        engine::SceneObject* ribbon = UiObject("Ribbon");
        ribbonImage = ribbon->AddComponent<engine::Image>();
        title = ribbon->AddComponent<TitleAnimator>();
        title->congratulationRibbonImages = {engine::Handle<engine::Image>(ribbonImage)};
        // Short, so that the 0.3 s waits in the tests cover the whole ribbon fade.
        title->congratulationRibbonFadeDuration = 0.1f;

        engine::SceneObject* view = UiObject("PrizeView");
        lines = UiObject("Lines", view);
        engine::SceneObject* medal = UiObject("Medal", view);
        rankImage = medal->AddComponent<engine::Image>();
        engine::SceneObject* b = UiObject("Collect", view);
        button = b->AddComponent<engine::Button>();
        fader = view->AddComponent<SecventialFader>();
        fader->SetFadeDuration(0.1f);
        fader->SetButtonsDelay(0.1f);
        giver = view->AddComponent<RewardGiver>();
        giver->pauseHandler = pause;
        // The giver keeps plain pointers to the prize and the wallets, which are members of the
        // fixture. That lets a test change the prize or read a wallet directly between calls.
        giver->prizeToAward = &prize;
        giver->leaderboardRank = rank;
        giver->prizeState = prizeState;
        giver->coins = &coins;
        giver->hints = &hints;
        giver->undos = &undos;
        giver->inverts = &inverts;
        giver->extraBottles = &extras;
        // Four texts but only three sprites: ranks 0 to 3 have a text, ranks 0 to 2 a medal as
        // well. The rank test relies on this difference.
        for (int i = 0; i < 4; ++i)
            giver->rankTexts.emplace_back(UiObject("Rank" + std::to_string(i), view)->AddComponent<engine::Text>());
        giver->rankSprites = {"gold", "silver", "bronze"};
        giver->rankImage = rankImage;
        giver->nextLevelButton = button;
        giver->parent = lines;
        // The child names Icon and Amount are the ones Lines() looks up. Renaming them here alone
        // would make its FindChild calls miss.
        giver->itemTemplate = [](engine::SceneObject* parent) {
            engine::SceneObject* line = UiObject("Line", parent);
            RewardGiver::Line made;
            made.icon = UiObject("Icon", line)->AddComponent<engine::Image>();
            made.amount = UiObject("Amount", line)->AddComponent<engine::Text>();
            return made;
        };
        giver->titleAnimator = title;
        giver->secventialFader = fader;
        // The callback is static and so shared by all tests. It is cleared here and again in
        // TearDown, so that none of them inherits another's handler.
        RewardGiver::OnReceivePress() = nullptr;

        game->Activate();
        // The win screen has to be the current popup before a prize is offered, as the prize view
        // opens over it and returns to it.
        pause->Pause(winState);
        Frames(1);
        // Set after the first frame, so that the ribbon starts each test fully visible whatever
        // waking did to it.
        ribbonImage->SetAlpha(1.f);
    }
    void TearDown() override {
        RewardGiver::OnReceivePress() = nullptr;
        UiFixture::TearDown();
    }

    // Call it before Open(), which decides by the pending flag whether there is a view to show.
    void Pending(LeaderboardPrizeAmounts amounts) {
        prize.pending = true;
        prize.amounts = amounts;
    }
    // What the view's lines show, "icon amount" each, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (engine::SceneObject* line : lines->Children()) {
            // A destroyed line can stay among the children until the frame ends. It is no longer
            // part of what the view shows.
            if (line->IsDestroyPending()) continue;
            const auto* icon = line->FindChild("Icon")->GetComponent<engine::Image>();
            const auto* amount = line->FindChild("Amount")->GetComponent<engine::Text>();
            out.push_back(icon->sprite + " " + amount->text);
        }
        return out;
    }
    // Same order as the prize amounts: coins, hints, undos, inversions, extra bottles. The
    // expected lists in the tests depend on it.
    std::vector<int> Wallets() const { return {coins.value, hints.value, undos.value, inverts.value, extras.value}; }
    // The prize view opened by the win screen's hand-over, as its view does it.
    engine::Signal Open() {
        engine::Signal signal;
        giver->TrySetRewardPrizeState(signal);
        // Skipped when the prize state did not become current, either because no prize is pending
        // or because the pause was refused. Activating the giver then would test a view that never
        // opened.
        if (system->CurrentPopupState() == prizeState) giver->Activated();
        return signal;
    }

    UIState* game = nullptr;
    UIStatePopup *winState = nullptr, *prizeState = nullptr;
    framework::BoolVariable* canPause = nullptr;
    PauseHandler* pause = nullptr;
    framework::IntVariable* rank = nullptr;
    engine::Image *ribbonImage = nullptr, *rankImage = nullptr;
    TitleAnimator* title = nullptr;
    engine::SceneObject* lines = nullptr;
    engine::Button* button = nullptr;
    SecventialFader* fader = nullptr;
    RewardGiver* giver = nullptr;
    FakePrize prize;
    FakeWallet coins{"coin"}, hints{"hint"}, undos{"undo"}, inverts{"inversion"}, extras{"extra"};
};

TEST_F(PrizeAwardTest, NoPrizePendingSetsTheSignalAtOnceAndOpensNothing) {
    engine::Signal signal = Open();
    EXPECT_TRUE(signal.IsSet());
    EXPECT_EQ(system->CurrentPopupState(), winState);
    // Three times the ribbon's fade duration. A fade started by mistake would have brought the
    // alpha to 0 by now.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ribbonImage->color.a, 1.f) << "the ribbon stays";
}

TEST_F(PrizeAwardTest, EachPositiveAmountGetsOneLineInOrderAndIsCreditedOnce) {
    struct Case {
        const char* name;
        LeaderboardPrizeAmounts prize;
        std::vector<std::string> lines;
        std::vector<int> wallets;  // coins, hints, undos, inversions, extra bottles
    };
    // A zero amount gives no line and does not break the order of the rest: {0, 1, 0, 2, 0} shows
    // hints, then inversions, and nothing for coins, undos or extras.
    const std::vector<Case> cases = {
        {"coins only", {50, 0, 0, 0, 0}, {"coin +50"}, {50, 0, 0, 0, 0}},
        {"everything", {500, 3, 2, 1, 4}, {"coin +500", "hint +3", "undo +2", "inversion +1", "extra +4"},
         {500, 3, 2, 1, 4}},
        {"power-ups, no coins", {0, 1, 0, 2, 0}, {"hint +1", "inversion +2"}, {0, 1, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so without this the second case would start from the 50
        // coins of the first.
        coins.value = hints.value = undos.value = inverts.value = extras.value = 0;
        Pending(c.prize);
        engine::Signal signal = Open();
        // The checks below only make sense with the prize view open, so a failure here ends the
        // test.
        ASSERT_EQ(system->CurrentPopupState(), prizeState);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(Wallets(), c.wallets) << "credited as the view opens";
        EXPECT_FALSE(prize.HasPrize()) << "cleared with the credit";
        EXPECT_FALSE(signal.IsSet()) << "the view waits for its button";

        // A second opening (nothing pending any more) shows and credits nothing.
        giver->Deactivated();
        // Gives the lines of the first opening a frame to go away before the view is activated
        // again.
        Frames(1);
        giver->Activated();
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(Wallets(), c.wallets);
        giver->Deactivated();
        // Takes the prize view off again, so that the next case opens it anew over the win screen.
        pause->Unpause();
        Frames(1);
    }
}

TEST_F(PrizeAwardTest, TheLinesFadeInAfterTheDelayThenTheButtonTakesAPress) {
    Pending({100, 1, 0, 0, 0});
    Open();
    Frames(2);
    // Finds the icon anew on each call, so the checks read the alpha of the moment and not a
    // stored copy.
    auto alphaOfFirstIcon = [this] {
        return lines->Children().front()->FindChild("Icon")->GetComponent<engine::Image>()->color.a;
    };
    EXPECT_FLOAT_EQ(alphaOfFirstIcon(), 0.f) << "hidden at once";
    EXPECT_FALSE(button->IsInteractable());
    // With the two frames above, about 0.03 s, this stops some 0.07 s short of the delay, so the
    // lines must still be hidden.
    Seconds(RewardGiver::kAnimationDelay - 0.1);
    EXPECT_FLOAT_EQ(alphaOfFirstIcon(), 0.f) << "not before the delay";
    // Passes the end of the delay with about half a second to spare, enough for the 0.1 s fades
    // and the 0.1 s button delay.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(alphaOfFirstIcon(), 1.f);
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(PrizeAwardTest, TheRankShowsItsOwnTextAndAMedalOnlyInsideTheSprites) {
    struct Case {
        int rank;
        int textShown;  // -1: none
        const char* sprite;  // null: no medal
    };
    // Ranks count from 0. Rank 2 is the last one with a medal, rank 3 has a text but no medal, and
    // rank 7 lies beyond both lists and must show neither.
    const std::vector<Case> cases = {{0, 0, "gold"}, {2, 2, "bronze"}, {3, 3, nullptr}, {7, -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rank " + std::to_string(c.rank));
        rank->SetValue(c.rank);
        Pending({10, 0, 0, 0, 0});
        Open();
        // Goes through all the texts, not just the expected one, because a text left on by the
        // previous case has to be switched off.
        for (int i = 0; i < static_cast<int>(giver->rankTexts.size()); ++i)
            EXPECT_EQ(giver->rankTexts[i]->Enabled(), i == c.textShown) << "text " << i;
        EXPECT_EQ(rankImage->Enabled(), c.sprite != nullptr);
        // Comparing a std::string with a null pointer is undefined, so the sprite is compared only
        // where a medal is expected.
        if (c.sprite) {
            EXPECT_EQ(rankImage->sprite, c.sprite);
        }
        giver->Deactivated();
        pause->Unpause();
        Frames(1);
    }
}

TEST_F(PrizeAwardTest, TheReceivePressClosesOnlyThePrizeViewAndSetsTheSignalOnce) {
    Pending({100, 0, 0, 0, 0});
    engine::Signal signal = Open();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ribbonImage->color.a, 0.f) << "the ribbon gives way to the view";
    // Leaves time for the delay and the fades to finish before the receive press.
    Seconds(1.0);
    giver->OnReceiveButtonPress();
    // By now the win screen is the current popup again. A press handled twice would close that one
    // as well.
    giver->OnReceiveButtonPress();
    EXPECT_TRUE(signal.IsSet());
    EXPECT_EQ(system->CurrentPopupState(), winState) << "the second press does not close the win screen";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ribbonImage->color.a, 1.f) << "the ribbon is back";
}

TEST_F(PrizeAwardTest, ARefusedPauseKeepsThePrizeAndLetsTheWinScreenGoOn) {
    Pending({100, 0, 0, 0, 0});
    // Refused only from here on: the fixture's own pause into the win screen has already gone
    // through. The giver's attempt to open the prize view is the one that fails.
    canPause->SetValue(false);
    engine::Signal signal = Open();
    EXPECT_TRUE(signal.IsSet());
    // The prize is cleared only together with the credit, so a refused opening leaves it pending
    // and the wallets at 0.
    EXPECT_TRUE(prize.HasPrize());
    EXPECT_EQ(Wallets(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(pause->LastPauseRefused()) << "answered, so the win screen's own close closes it";
    canPause->SetValue(true);
    pause->Unpause();
    // With pausing allowed again, an ordinary Unpause must still be able to leave the win screen.
    // The failed attempt may not block it.
    EXPECT_NE(system->CurrentPopupState(), winState);
}

TEST_F(PrizeAwardTest, ClosingTheViewRemovesItsLines) {
    Pending({100, 1, 1, 0, 0});
    Open();
    // Coins, hints and undos are above zero, so there are three lines and the fader gets one entry
    // for each.
    EXPECT_EQ(fader->objects.size(), 3u);
    giver->Deactivated();
    Frames(1);
    EXPECT_EQ(lines->ChildCount(), 0u);
    // The fader must let go of its entries as well; otherwise a later fade would work on lines
    // that no longer exist.
    EXPECT_TRUE(fader->objects.empty());
}

// The fade-out before a leaderboard: stars, then the chest bar's group; the
// unlock bars shown this time shrink on their own. A level start brings the
// stars and the chest bar back.
TEST_F(PrizeAwardTest, TheLeaderboardFadeOutClearsTheMiddleAndALevelStartRestoresIt) {
    struct Rewards : IRewardsAnimator {
        int NextBottleLevel() const override { return 9; }
        int NextBackgroundLevel() const override { return 9; }
        // Only the bottle animation counts as shown this time. That is why the bottles bar is
        // expected to shrink while the backgrounds bar keeps its scale.
        bool HasBottleAnimation() const override { return true; }
        bool HasBackgroundAnimation() const override { return false; }
        engine::Sequence CreateBottleAnimation(engine::Signal) override { return {}; }
        engine::Sequence CreateBackgroundAnimation(engine::Signal) override { return {}; }
    } rewards;
    auto* levels = Assets().Create<gameplay::LevelManager>("LevelManager");
    engine::SceneObject* starsObject = UiObject("Stars");
    auto* stars = starsObject->AddComponent<StarsAnimator>();
    std::vector<engine::Image*> starImages;
    for (auto& star : stars->stars) {
        starImages.push_back(UiObject("Star", starsObject)->AddComponent<engine::Image>());
        star.image = starImages.back();
    }
    engine::SceneObject* chestHolder = UiObject("ChestBar");
    auto* group = chestHolder->AddComponent<engine::CanvasGroup>();
    auto* chest = UiObject("Chest")->AddComponent<RewardProgressAnimator>();
    chest->rewardProgressCanvas = chestHolder;
    engine::SceneObject* bottles = UiObject("BottlesBar");
    engine::SceneObject* backgrounds = UiObject("BackgroundsBar");
    engine::SceneObject* fadeObject = UiObject("Fade");
    fadeObject->SetActive(false);  // wakes with its fields set, as in the scene
    auto* fade = fadeObject->AddComponent<LeaderboardAnimator>();
    fade->levelManager = levels;
    fade->starsAnimator = stars;
    fade->progressAnimator = chest;
    fade->rewardsAnimator = &rewards;
    fade->bottlesRewardsFader = bottles;
    fade->backgroundsRewardsFader = backgrounds;
    fade->fadeOutDuration = 0.2f;
    fadeObject->SetActive(true);
    // Set after the fader has woken, so both bars start at full scale and any shrinking comes from
    // the sequence below.
    for (engine::SceneObject* bar : {bottles, backgrounds}) bar->transform.SetLocalScale({1.f, 1.f, 1.f});

    engine::Sequence out = fade->CreateFadeOutSequence();
    EXPECT_TRUE(out.IsActive()) << "plays by itself";
    // Exactly one fadeOutDuration: the stars have just finished and the chest bar has only begun.
    // If both faded together, the group would be at 0 here as well.
    Seconds(0.2);
    EXPECT_FLOAT_EQ(starImages[0]->color.a, 0.f);
    EXPECT_GT(group->alpha, 0.5f) << "the chest bar follows the stars";
    // Brings the total to 0.45 s, past the 0.4 s that the two fades take one after the other.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FALSE(out.IsActive());
    EXPECT_FLOAT_EQ(bottles->transform.LocalScale().x, 0.f) << "the bar shown this time shrinks";
    EXPECT_FLOAT_EQ(backgrounds->transform.LocalScale().x, 1.f) << "the other stays";

    // The only call made before the restore is checked: the stars and the chest bar have to react
    // to the level start by themselves.
    levels->OnLevelStarted(gameplay::LevelStartedData(false, false));
    Seconds(0.3);
    for (engine::Image* image : starImages) EXPECT_FLOAT_EQ(image->color.a, 1.f);
    EXPECT_FLOAT_EQ(group->alpha, 1.f);
}

}  // namespace
}  // namespace ui

// The simulated board at the end of a won level, in the running game: the
// first level after the tutorial hands the win screen over to the board, the
// climb plays and the board's next-level button starts the following level;
// the double button climbs again through the rewarded-ad stand-in; and the
// menu's opening afterwards is a plain one.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameFixture.h"
#include "engine/gui/Button.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/FakeDoubleButton.h"
#include "leaderboards/simulated/FakeLeaderboardAnimator.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardController.h"
#include "monetization/ads/AdsSystem.h"
#include "services/connectivity/InternetReachability.h"
#include "ui/shell/PauseHandler.h"

namespace app {
namespace {

using leaderboards::FakeLeaderboardAnimator;
using Outcome = monetization::RewardedAdsStandIn::Outcome;

constexpr const char* kButtons = "UI/LeaderboardCanvas/Safe/LevelEndButtons/";

class LeaderboardLevelEndTest : public testing::GameFixture {
protected:
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static bool Popup(const char* name) {
        auto* s = System();
        return s && s->CurrentPopupState() && s->CurrentPopupState()->Name() == name;
    }
    static bool OnBoard() { return Popup("FakeLeaderboardPopupState"); }
    static FakeLeaderboardAnimator* Animator() {
        return Find("UI/LeaderboardCanvas")->GetComponent<FakeLeaderboardAnimator>();
    }
    static engine::Button* Button(const char* name) {
        return Find(std::string(kButtons) + name)->GetComponent<engine::Button>();
    }
    static leaderboards::FakeDoubleButton* Doubler() {
        return Find(std::string(kButtons) + "DoubleButton")->GetComponent<leaderboards::FakeDoubleButton>();
    }
    static leaderboards::FakeLeaderboardController* Controller() {
        return Asset<leaderboards::FakeLeaderboardController>("FakeLeaderboardController");
    }
    static leaderboards::FakeLeaderboardCaching* Store() {
        return Asset<leaderboards::FakeLeaderboardCaching>("FakeLeaderboardCaching");
    }
    static monetization::RewardedAdsStandIn& Ads() { return Asset<monetization::AdsSystem>("AdsSystem")->rewardedAds; }
    static float OverlayAlpha() {
        return Find("UI/LeaderboardCanvas/LoadingOverlay")->GetComponent<engine::CanvasGroup>()->alpha;
    }
    static bool TopBarShown() { return Find("UI/GameplayCanvas/Safe/TopBar")->ActiveSelf(); }
    static bool Settled() { return Button("NextLevelButton")->IsInteractable(); }

    // Every band jumps exactly `places` places (none: no band at all; a
    // negative count: the range [0, 0]).
    static void JumpTable(int places) {
        leaderboards::PositionsTable table;
        if (places > 0) table.emplace_back(std::vector<int>{0, 100000}, std::vector<int>{places, places + 1});
        if (places < 0) table.emplace_back(std::vector<int>{0, 100000}, std::vector<int>{0, 0});
        Controller()->positionsData->SetValue(std::make_shared<leaderboards::PositionsTable>(std::move(table)));
    }

    // The level-end showing of a climb from `from` by `places`, opened over
    // play as the win screen opens it, played until its buttons work.
    void ShowClimb(int from, int places) {
        player->pourBudget = 0;
        ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && !System()->IsFocusedStatePopup() &&
                                         Store()->IsInitialized(); },
                             60 * 30, true));
        RunUntil([] { return false; }, 30);
        leaderboards::FakeLeaderboardController* c = Controller();
        c->SetCurrentUserRank(from);
        c->SetOldEntry();
        Store()->CopyData();
        c->UpdateCurrentPlayer(places);
        Asset<framework::SimpleEvent>("OnActivateLeaderboardAnimator")->Invoke();
        Asset<framework::BoolVariable>("ShouldPlayLeaderboard")->SetValue(true);
        // The win screen's sequence ends before it hands over (its next-level step may run once).
        Asset<framework::SimpleEvent>("OnWinScreenAnimationEnded")->Invoke();
        // The board follows the level-end flag a frame later, as at a real level end.
        RunUntil([] { return false; }, 3);
        Asset<ui::PauseHandler>("PauseHandler")->Pause(Asset<ui::UIStateBase>("FakeLeaderboardPopupState"));
        ASSERT_TRUE(RunUntil(OnBoard, 10));
        ASSERT_TRUE(RunUntil(Settled, 60 * 10));
    }
    // The board's next-level button: the next level starts.
    void GoOn() {
        ASSERT_TRUE(player->TapButton(std::string(kButtons) + "NextLevelButton"));
        ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && !System()->IsFocusedStatePopup(); }, 60 * 5))
            << Screen() << " " << (System()->CurrentPopupState() ? System()->CurrentPopupState()->Name() : "-");
        RunUntil([] { return false; }, 30);
    }
};

TEST_F(LeaderboardLevelEndTest, TheFirstLevelAfterTheTutorialClimbsTheBoardAndItsButtonStartsTheNext) {
    auto* levels = Asset<gameplay::LevelManager>("LevelManager");
    int starts = 0;
    levels->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>(
        [&starts](const gameplay::LevelStartedData&) { ++starts; });
    // The autoplayer plays the tutorial levels and the third one; the board
    // opens over the win screen.
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 3 && Screen() == "GameplayState"; }, 60 * 120, true));
    std::vector<std::string> popups;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* p = System()->CurrentPopupState();
            if (p && (popups.empty() || popups.back() != p->Name())) popups.push_back(p->Name());
            return OnBoard();
        },
        60 * 120, true));
    EXPECT_NE(std::find(popups.begin(), popups.end(), "WinScreen"), popups.end());
    EXPECT_TRUE(Animator()->IsShowingLevelEnd());
    EXPECT_EQ(OverlayAlpha(), 1.f);
    const int oldRank = Controller()->OldPosition(), newRank = Controller()->NewPosition();
    EXPECT_LT(newRank, oldRank) << "the win moved the player up";
    // The climb plays: the overlay goes, the list scrolls, the copy settles.
    bool scrolled = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            scrolled = scrolled || Animator()->IsScrolling();
            return Settled();
        },
        60 * 10));
    EXPECT_TRUE(scrolled);
    EXPECT_EQ(OverlayAlpha(), 0.f);
    EXPECT_EQ(Controller()->OldPosition(), newRank);
    // Back from the board leads to play, not to the win screen.
    for (ui::UIStateBase* s : System()->PreviousPopupStates().Items) EXPECT_NE(s->Name(), "WinScreen");

    const int startsBefore = starts;
    ASSERT_TRUE(player->TapButton(std::string(kButtons) + "NextLevelButton"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && !System()->IsFocusedStatePopup(); }, 60 * 5));
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(starts, startsBefore + 1);
    EXPECT_EQ(PlayingLevel(), 4);
    EXPECT_FALSE(Asset<framework::BoolVariable>("IsEndScreenLeaderboard")->Value());
    EXPECT_FALSE(Animator()->IsShowingLevelEnd());
    EXPECT_TRUE(Doubler()->CanEnableButton());

    // From the menu the board opens plainly: no overlay, no level-end buttons.
    System()->OnBack_Screen();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 60 * 5));
    RunUntil([] { return false; }, 60);
    const std::size_t popupsBefore = System()->PreviousPopupStates().Items.size();
    ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/NavBar/NavLeaderboard"));
    ASSERT_TRUE(RunUntil([] { return Screen() == "FakeLeaderboardState"; }, 60 * 5));
    RunUntil([] { return false; }, 60);
    EXPECT_FALSE(Animator()->IsShowingLevelEnd());
    EXPECT_EQ(OverlayAlpha(), 0.f);
    EXPECT_FALSE(Find("UI/LeaderboardCanvas/Safe/LevelEndButtons")->ActiveSelf());
    EXPECT_TRUE(Find("UI/LeaderboardCanvas/Safe/Header")->ActiveSelf());
    EXPECT_EQ(System()->PreviousPopupStates().Items.size(), popupsBefore);
}

TEST_F(LeaderboardLevelEndTest, TheDoubleButtonAnswersEveryOutcomeOfTheAdAndClimbsAtMostOncePerPress) {
    struct Case {
        const char* name;
        Outcome outcome;
        bool online;
        int deliveries;
        int climb;  // places the press climbs
        bool offeredAgain;
    };
    const Case cases[] = {
        {"a reward climbs again from the rank just reached", Outcome::Reward, true, 1, 3, false},
        {"no reward leaves both buttons usable", Outcome::NoReward, true, 1, 0, true},
        {"nothing loaded climbs all the same", Outcome::NotLoaded, true, 1, 3, false},
        {"no internet resets the buttons", Outcome::NotLoaded, false, 1, 0, false},
        {"a reward delivered twice climbs once", Outcome::Reward, true, 2, 3, false},
    };
    JumpTable(3);
    auto* internet = Asset<services::InternetReachability>("InternetReachability");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(ShowClimb(30, 4));
        // Offered again: every case but the first follows a level start.
        ASSERT_TRUE(Button("DoubleButton")->IsInteractable());
        const int reached = Controller()->NewPosition();
        ASSERT_EQ(Controller()->OldPosition(), reached);
        Ads().ready = true;
        Ads().outcome = c.outcome;
        Ads().deliveries = c.deliveries;
        Ads().answerDelay = 0.5f;
        internet->hasInternet = c.online;
        ASSERT_TRUE(player->TapButton(std::string(kButtons) + "DoubleButton"));
        RunUntil([] { return false; }, 10);
        // (Not loaded is answered at once.)
        if (c.outcome != Outcome::NotLoaded) {
            EXPECT_FALSE(TopBarShown()) << "hidden while the ad runs";
        }
        EXPECT_FALSE(Doubler()->CanEnableButton());
        if (!c.online) {
            // The no-internet notice covers the board; its button brings it back.
            ASSERT_TRUE(RunUntil([] { return Popup("GenericPopup"); }, 60 * 3));
            System()->OnBack();
            ASSERT_TRUE(RunUntil(OnBoard, 60));
        }
        RunUntil([] { return false; }, 60 * 5);
        EXPECT_TRUE(TopBarShown());
        EXPECT_EQ(Controller()->NewPosition(), reached - c.climb);
        EXPECT_EQ(Controller()->OldPosition(), reached - c.climb) << "the replay settled";
        EXPECT_TRUE(Button("NextLevelButton")->IsInteractable());
        EXPECT_EQ(Doubler()->CanEnableButton(), c.offeredAgain);
        if (c.climb == 0) {
            EXPECT_TRUE(Button("DoubleButton")->IsInteractable());
        }
        EXPECT_EQ(OverlayAlpha(), 0.f);
        internet->hasInternet = true;
        ASSERT_NO_FATAL_FAILURE(GoOn());
    }
}

TEST_F(LeaderboardLevelEndTest, TheDoubleButtonClimbsAtLeastOnePlaceAndTheBandKeepsItsCorrection) {
    JumpTable(3);
    ASSERT_NO_FATAL_FAILURE(ShowClimb(30, 4));
    JumpTable(-1);
    Ads().answerDelay = 0.f;
    Ads().outcome = Outcome::Reward;
    const int reached = Controller()->NewPosition();
    ASSERT_TRUE(player->TapButton(std::string(kButtons) + "DoubleButton"));
    ASSERT_TRUE(RunUntil([&] { return Controller()->OldPosition() == reached - 1; }, 60 * 5));
    EXPECT_EQ(Controller()->NewPosition(), reached - 1);
    const auto& band = (*Controller()->positionsData->Table())[0];
    EXPECT_EQ(band.leaderboardPositionRange, (std::vector<int>{1, 1}));
}

TEST_F(LeaderboardLevelEndTest, TheDoubleButtonWithNoBandForTheRankGoesOnToTheNextLevel) {
    auto* levels = Asset<gameplay::LevelManager>("LevelManager");
    JumpTable(3);
    ASSERT_NO_FATAL_FAILURE(ShowClimb(30, 4));
    JumpTable(0);
    int starts = 0;
    levels->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>(
        [&starts](const gameplay::LevelStartedData&) { ++starts; });
    Ads().answerDelay = 0.f;
    Ads().outcome = Outcome::Reward;
    ASSERT_TRUE(player->TapButton(std::string(kButtons) + "DoubleButton"));
    ASSERT_TRUE(RunUntil([] { return !OnBoard(); }, 60 * 3));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Doubler()->CanEnableButton()) << "offered again from the level start";
}

// With no ad to pay for it the double is not offered at all; the next level still is.
TEST_F(LeaderboardLevelEndTest, WithNoAdReadyTheShowingOffersOnlyTheNextLevel) {
    JumpTable(3);
    Ads().ready = false;
    ASSERT_NO_FATAL_FAILURE(ShowClimb(30, 4));
    EXPECT_FALSE(Find(std::string(kButtons) + "DoubleButton")->ActiveSelf());
    EXPECT_TRUE(Find(std::string(kButtons) + "NextLevelButton")->ActiveSelf());
    ASSERT_NO_FATAL_FAILURE(GoOn());
}

}  // namespace
}  // namespace app

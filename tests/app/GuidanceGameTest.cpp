// Hints, stuck detection, the idle hint and the tutorials in the running game.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "gameplay/solver/BoardGenerator.h"

#include <chrono>
#include <set>
#include <thread>

#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/variables/BoolVariable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/ColorsHandler.h"
#include "gameplay/bottle/InversionPowerUp.h"
#include "gameplay/hints/HintDisplayer.h"
#include "gameplay/hints/HintToggler.h"
#include "gameplay/hints/LevelStuckHelper.h"
#include "gameplay/solver/LevelSolverComponent.h"
#include "gameplay/solver/SolverHelper.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"
#include "engine/core/WorldTransform.h"

#include <random>
#include "gameplay/tutorial/TutorialManager.h"
#include "monetization/ads/AdsSystem.h"
#include "ui/shell/TutorialOpener.h"

namespace app {
namespace {

using gameplay::Grid;

class GuidanceGameTest : public testing::GameFixture {
protected:
    static engine::SceneObject* MainObject(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    template <class T>
    static T* InGuidance() {
        engine::SceneObject* g = MainObject("Guidance");
        return g ? g->GetComponent<T>() : nullptr;
    }
    static gameplay::HintDisplayer* Hints() { return InGuidance<gameplay::HintDisplayer>(); }
    static gameplay::TutorialManager* Tutorial() { return InGuidance<gameplay::TutorialManager>(); }
    static gameplay::HintToggler* Toggler() {
        return MainObject("UI/GameplayCanvas/Safe/BottomBar/HintButton")->GetComponent<gameplay::HintToggler>();
    }
    static economy::Resource_SoftCurrency* HintsOwned() { return Asset<economy::Resource_SoftCurrency>("PlayerData_Hints"); }
    static framework::BoolVariable* Flag(const char* name) { return Asset<framework::BoolVariable>(name); }
    static bool AtRest() { return Board() && AutoPlayer::BoardAtRest(*Board()); }
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) E().Loop().RunFrame();
    }
    void Seconds(float s) { Settle(static_cast<int>(s * 60.f + 0.5f)); }

    // Level `n` on the board at rest, reached from the main menu's play button.
    void StartLevel(int n) {
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Settle(30);
        Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(n);
        Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(n);
        Settle(2);
        ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
        ASSERT_TRUE(RunUntil([n] { return Screen() == "GameplayState" && PlayingLevel() == n && AtRest(); }, 600));
        Settle(30);
    }
    // Replaces the board with `bottles` (bottom first, 0 empty).
    void SetBoard(const Grid& bottles) {
        gameplay::LevelModel model;
        for (const auto& b : bottles) model.Bottles.push_back({{b[3], b[2], b[1], b[0]}});
        Board()->Initialize(model, Asset<gameplay::ColorsHandler>("ColorsHandler")->AvailableColors(), 0);
        Settle(20);
    }
    static Grid Live() { return InGuidance<gameplay::LevelSolverComponent>()->LiveGrid(); }
    void TapBottle(int index) {
        auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
        const engine::Vec3 p = display->GetBottlePosition(*Board()->BottleControllers()[static_cast<size_t>(index)]);
        const engine::Vec2 s = engine::Camera::Main()->WorldToScreen({p.x, p.y});
        player->Tap(s.x, s.y);
        Settle(3);
    }
    static int Lifted() { return Board()->GetSelectedBottleIndex(); }
    static bool Shown(const engine::Handle<engine::SpriteRenderer>& r) { return r && r->Enabled(); }
    static engine::SceneObject* ArrowParent(const engine::Handle<engine::SpriteRenderer>& r) { return r->Owner()->Parent(); }
    static engine::SceneObject* BottleObject(int i) { return Board()->BottleControllers()[static_cast<size_t>(i)]->Owner(); }
    // Presses the hint button and waits for the hint to show (or not).
    void PressHint() {
        ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/HintButton"));
        Settle(3);
        RunUntil([] { return !InGuidance<gameplay::LevelSolverComponent>()->Solver()->IsSolving(); }, 60 * 8);
        Seconds(0.5f);
    }
};

// Only a press that shows a hint spends one: every other row leaves the
// stock alone, and only the empty stock asks to buy.
TEST_F(GuidanceGameTest, HintPressTable) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NE(Hints(), nullptr);
    auto* hints = Hints();
    auto* owned = HintsOwned();
    int buyRequests = 0;
    static constexpr char kTag = 0;
    Asset<framework::BuyResourceEvent>("OnBuyResource")->Subscribe(
        framework::Listener<economy::Resource* const&>::ForTarget(nullptr, &kTag, [&](economy::Resource* const& r) {
            if (r == owned) ++buyRequests;
        }));
    // The hint given, as the level's counters hear of it.
    int given = 0;
    const framework::Listener<> onGiven([&] { ++given; });
    Asset<framework::SimpleEvent>("OnHintPress")->Subscribe(onGiven);
    struct Row {
        const char* name;
        std::function<void()> arrange, restore;
        int level;
        bool spends, buys;
    };
    auto* extended = Flag("ExtendedHint");
    const std::vector<Row> rows = {
        {"stuck", [] { Flag("IsStuck")->SetValue(true); }, [] { Flag("IsStuck")->SetValue(false); }, 6, false, false},
        // The purchase the request starts gets nothing here: no coins, the ad closed early.
        {"no hints left",
         [owned] {
             owned->SetValue(0);
             Asset<framework::BoolVariable>("UseCoinsForPowerUps")->SetValue(false);
             Asset<monetization::AdsSystem>("AdsSystem")->rewardedAds.outcome = monetization::RewardedAdsStandIn::Outcome::NoReward;
         },
         [owned] {
             owned->SetValue(3);
             Asset<framework::BoolVariable>("UseCoinsForPowerUps")->SetValue(true);
             Asset<monetization::AdsSystem>("AdsSystem")->rewardedAds.outcome = monetization::RewardedAdsStandIn::Outcome::Reward;
         },
         6, false, true},
        {"already waiting", [] { Toggler()->ToggleHintGraphics(false); }, [] { Toggler()->ToggleHintGraphics(true); }, 6, false, false},
        {"no-hint level, idle hint on", [extended] { extended->SetValue(true); }, [] {}, 3, false, false},
        {"no-hint level, idle hint off", [extended] { extended->SetValue(false); }, [extended] { extended->SetValue(true); }, 3,
         true, false},
        {"during a pour", [] { Flag("IsTransferring")->SetValue(true); }, [] { Flag("IsTransferring")->SetValue(false); }, 6,
         false, false},
        {"a plain press", [] {}, [] {}, 6, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(r.level);
        hints->ResetHint();
        owned->SetValue(3);
        buyRequests = 0;
        given = 0;
        Settle(2);
        r.arrange();
        hints->ShowHint();
        RunUntil([] { return !InGuidance<gameplay::LevelSolverComponent>()->Solver()->IsSolving(); }, 60 * 8);
        Seconds(0.5f);
        EXPECT_EQ(owned->Value(), r.spends ? 2 : (r.buys ? 0 : 3));
        EXPECT_EQ(buyRequests, r.buys ? 1 : 0);
        EXPECT_EQ(hints->ShowingHint(), r.spends);
        if (r.spends) {
            // A second press on the same level changes nothing.
            hints->ShowHint();
            Seconds(0.5f);
            EXPECT_EQ(owned->Value(), 2);
        }
        EXPECT_EQ(given, r.spends ? 1 : 0);
        r.restore();
        Settle(2);
    }
    Asset<framework::BuyResourceEvent>("OnBuyResource")->Unsubscribe(
        framework::Listener<economy::Resource* const&>::ForTarget(nullptr, &kTag, [](economy::Resource* const&) {}));
    Asset<framework::SimpleEvent>("OnHintPress")->Unsubscribe(onGiven);
}

// The hint on a real level: the down arrow over the source, parented to it;
// lifting the source swaps to the up arrow over the target; dropping it brings
// the down arrow back; lifting another bottle keeps the down arrow; a popup
// hides both until play resumes; playing the two arrowed taps pours it.
TEST_F(GuidanceGameTest, ArrowsFollowTheTapsAndThePopups) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(5));
    ASSERT_NE(Hints(), nullptr);
    auto* hints = Hints();
    const int before = HintsOwned()->Value();
    PressHint();
    ASSERT_TRUE(hints->NextMove());
    EXPECT_EQ(HintsOwned()->Value(), before - 1);
    const gameplay::Move move = *hints->NextMove();
    EXPECT_TRUE(Shown(hints->arrowDown));
    EXPECT_FALSE(Shown(hints->arrowUp));
    EXPECT_EQ(ArrowParent(hints->arrowDown), BottleObject(move.Bottle1));
    EXPECT_EQ(ArrowParent(hints->arrowUp), BottleObject(move.Bottle2));

    TapBottle(move.Bottle1);
    ASSERT_EQ(Lifted(), move.Bottle1);
    EXPECT_FALSE(Shown(hints->arrowDown));
    EXPECT_TRUE(Shown(hints->arrowUp));
    TapBottle(move.Bottle1);  // put down
    ASSERT_EQ(Lifted(), -1);
    EXPECT_TRUE(Shown(hints->arrowDown));
    EXPECT_FALSE(Shown(hints->arrowUp));
    const int other = move.Bottle1 == 0 ? 1 : 0;
    TapBottle(other);
    if (Lifted() == other) {
        EXPECT_TRUE(Shown(hints->arrowDown));
        EXPECT_FALSE(Shown(hints->arrowUp));
        TapBottle(other);
    }

    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/TopBar/SettingsButton"));
    Settle(20);
    EXPECT_FALSE(Shown(hints->arrowDown));
    EXPECT_FALSE(Shown(hints->arrowUp));
    ASSERT_TRUE(player->TapButton("UI/SettingsCanvas/Panel/CloseButton"));
    Settle(30);
    EXPECT_TRUE(Shown(hints->arrowDown));

    Grid expected = Live();
    gameplay::SolverHelper::SetMove(move.Bottle1, move.Bottle2, expected);
    TapBottle(move.Bottle1);
    TapBottle(move.Bottle2);
    ASSERT_TRUE(RunUntil(AtRest, 300));
    Settle(5);
    EXPECT_EQ(Live(), expected);
    EXPECT_FALSE(hints->ShowingHint());
    EXPECT_FALSE(Shown(hints->arrowDown));
    EXPECT_EQ(HintsOwned()->Value(), before - 1);
}

// A search still running at the press: the ring rises towards 99 %, the time
// limit cuts it, the ring runs to 100 %, a valid pour is hinted and one hint
// is spent. An undo while waiting drops the hint and spends nothing.
TEST_F(GuidanceGameTest, WaitingForASearchShowsTheRing) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NE(Hints(), nullptr);
    // No solution and a large space: the search runs until the time limit.
    std::mt19937 rng(7);
    const Grid endless = gameplay::testing::EndlessBoard(rng, 12, 3);  // searches for well over 5 s
    auto* solver = InGuidance<gameplay::LevelSolverComponent>()->Solver();
    // The search exhausts this board after about 5 s on a fast, idle machine:
    // the limit is set well short of that, so the limit is what ends it.
    solver->SetMaxSolvingDuration(3.f);
    SetBoard(endless);
    ASSERT_TRUE(solver->IsSolving());
    const int before = HintsOwned()->Value();
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/HintButton"));
    Settle(3);
    auto* toggler = Toggler();
    EXPECT_FALSE(toggler->IsOn());
    EXPECT_TRUE(MainObject("UI/GameplayCanvas/Safe/BottomBar/HintButton/Loading")->ActiveSelf());
    auto* percent = MainObject("UI/GameplayCanvas/Safe/BottomBar/HintButton/Loading/Percent")->GetComponent<engine::Text>();
    Seconds(1.f);
    const int early = std::stoi(percent->text);
    Seconds(1.f);
    const int later = std::stoi(percent->text);
    EXPECT_GT(early, 0);
    EXPECT_GT(later, early);
    EXPECT_LT(later, 99);
    Seconds(4.f);
    EXPECT_EQ(percent->text, "99%");
    EXPECT_EQ(HintsOwned()->Value(), before);
    // The time limit is the search thread's own clock: wait for it in real time.
    ASSERT_TRUE(RunUntil([solver] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !solver->IsSolving();
    }, 4000));
    Seconds(0.15f);
    EXPECT_FALSE(toggler->IsOn());
    Seconds(0.3f);
    EXPECT_TRUE(toggler->IsOn());
    EXPECT_EQ(percent->text, "100%");
    EXPECT_EQ(HintsOwned()->Value(), before - 1);
    auto* hints = Hints();
    ASSERT_TRUE(hints->NextMove());
    bool valid = false;
    const auto available = solver->GetCurrentGridAvailableMoves();
    for (const auto& m : available.GetDataAsList()) valid |= m.SamePour(*hints->NextMove());
    EXPECT_TRUE(valid);
    EXPECT_TRUE(Shown(hints->arrowDown));

    // The pour, then a fresh wait cut short by an undo.
    const gameplay::Move move = *hints->NextMove();
    TapBottle(move.Bottle1);
    TapBottle(move.Bottle2);
    ASSERT_TRUE(RunUntil(AtRest, 300));
    Settle(5);
    ASSERT_TRUE(solver->IsSolving());
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/HintButton"));
    Settle(10);
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/UndoButton"));
    Settle(10);
    ASSERT_TRUE(RunUntil([solver] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return !solver->IsSolving();
    }, 4000));
    Seconds(1.f);
    EXPECT_FALSE(hints->ShowingHint());
    EXPECT_EQ(HintsOwned()->Value(), before - 1);
}

// A small board with no solution whose first pour leads to another board
// with no solution but a pour left (found by the solver itself).
struct UnsolvableStart {
    Grid board;
    gameplay::Move firstPour;
};
UnsolvableStart FindUnsolvableStart(gameplay::LevelSolver& solver) {
    std::mt19937 rng(11);
    gameplay::Heuristic heuristic;
    for (int attempt = 0; attempt < 5000; ++attempt) {
        std::vector<int> layers = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
        std::shuffle(layers.begin(), layers.end(), rng);
        const int drop = std::uniform_int_distribution<int>(1, 3)(rng);
        Grid g(4, gameplay::LayerArray{0, 0, 0, 0});
        int k = 0;
        for (int b = 0; b < 3; ++b)
            for (int slot = 0; slot < 4; ++slot) g[b][slot] = layers[k++];
        for (int d = 0; d < drop; ++d) g[3][d] = g[2][3 - d], g[2][3 - d] = 0;
        if (solver.IsSolvableGrid(g, 0.5f) != gameplay::Solvability::Unsolvable) continue;
        gameplay::VisitedPositions none;
        const auto moves = gameplay::GetAvailableMoves(g, none, heuristic);
        for (const auto& m : moves.GetDataAsList()) {
            Grid t = g;
            gameplay::SolverHelper::SetMove(m.Bottle1, m.Bottle2, t);
            gameplay::VisitedPositions none2;
            if (solver.IsSolvableGrid(t, 0.5f) == gameplay::Solvability::Unsolvable &&
                gameplay::GetAvailableMoves(t, none2, heuristic).Count() > 0)
                return {g, m};
        }
    }
    return {};
}

// No solution with a pour left: the up arrow bounces at the undo button and
// the next undo is free.
TEST_F(GuidanceGameTest, UnsolvableBoardPointsAtAFreeUndo) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NE(Hints(), nullptr);
    const UnsolvableStart start = FindUnsolvableStart(*InGuidance<gameplay::LevelSolverComponent>()->Solver());
    ASSERT_FALSE(start.board.empty());
    SetBoard(start.board);
    TapBottle(start.firstPour.Bottle1);
    TapBottle(start.firstPour.Bottle2);
    ASSERT_TRUE(RunUntil(AtRest, 300));
    Settle(10);
    ASSERT_FALSE(Flag("IsStuck")->Value());
    auto* hints = Hints();
    const int owned = HintsOwned()->Value();
    PressHint();
    EXPECT_TRUE(hints->IsUndoHint());
    EXPECT_EQ(HintsOwned()->Value(), owned - 1);
    EXPECT_TRUE(Shown(hints->arrowUp));
    EXPECT_FALSE(Shown(hints->arrowDown));
    const float y0 = engine::WorldTransform::Position(*hints->arrowUp->Owner()).y;
    Seconds(0.2f);
    EXPECT_NE(engine::WorldTransform::Position(*hints->arrowUp->Owner()).y, y0);  // bouncing

    auto* undos = Asset<economy::Resource_SoftCurrency>("PlayerData_Undos");
    undos->SetValue(2);
    Settle(2);
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/UndoButton"));
    Settle(10);
    ASSERT_TRUE(RunUntil(AtRest, 300));
    Settle(5);
    EXPECT_EQ(Live(), start.board);
    EXPECT_EQ(undos->Value(), 2);
    EXPECT_FALSE(hints->IsUndoHint());
}

// Stuck boards: the panel and the arrows show, the hint is inert; a board
// change that brings a pour back fades everything out and puts the panel home.
TEST_F(GuidanceGameTest, StuckBoardsShowThePanelUntilAPourIsBack) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NE(Hints(), nullptr);
    auto* helper = InGuidance<gameplay::LevelStuckHelper>();
    auto* panel = helper->stuckPanelMessage.Get();
    auto* panelRect = panel->Owner()->GetComponent<engine::RectTransform>();
    const engine::Vec2 home = panelRect->AnchoredPosition();
    struct Case {
        const char* name;
        Grid board;
        bool stuck;
    };
    const std::vector<Case> cases = {
        {"only a one-colour bottle into an empty one", {{1, 1, 0, 0}, {0, 0, 0, 0}, {2, 2, 2, 2}, {3, 3, 3, 3}}, true},
        {"three full mixed bottles", {{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}}, true},
        {"a mixed bottle and an empty one", {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        Settle(20);
        EXPECT_EQ(Flag("IsStuck")->Value(), c.stuck);
        EXPECT_FLOAT_EQ(panel->alpha, c.stuck ? 1.f : 0.f);
        for (auto& a : helper->arrows) EXPECT_FLOAT_EQ(a->color.a, c.stuck ? 1.f : 0.f);
        if (!c.stuck) continue;
        EXPECT_EQ(panelRect->AnchoredPosition(), helper->stuckPanelPosition->AnchoredPosition());
        const int owned = HintsOwned()->Value();
        Hints()->ShowHint();
        Seconds(0.5f);
        EXPECT_EQ(HintsOwned()->Value(), owned);
        EXPECT_FALSE(Hints()->ShowingHint());
        // The bounce: the arrow goes below its rest height and back.
        const float rest = helper->positions[0]->AnchoredPosition().y;
        float lowest = rest;
        for (int f = 0; f < 60; ++f) {
            Settle(1);
            lowest = std::min(lowest, helper->arrows[0]->GetRectTransform()->AnchoredPosition().y);
        }
        EXPECT_NEAR(lowest, rest - 65.f, 3.f);
    }

    // Three full mixed bottles and an extra bottle: pours are back.
    SetBoard({{1, 2, 3, 1}, {2, 3, 1, 2}, {3, 1, 2, 3}});
    ASSERT_TRUE(Flag("IsStuck")->Value());
    Asset<economy::Resource_SoftCurrency>("PlayerData_ExtraBottles")->SetValue(1);
    Settle(2);
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/ExtraBottleButton"));
    Settle(30);
    EXPECT_FALSE(Flag("IsStuck")->Value());
    EXPECT_FLOAT_EQ(panel->alpha, 0.f);
    EXPECT_EQ(panelRect->AnchoredPosition(), home);
}

// The idle hint on level 1: after the idle time the tutorial arrow points at
// the next pour's source; after lifting it and another idle time, at the
// target; a wrong lift gets no arrow; without consent nothing shows.
TEST_F(GuidanceGameTest, IdleHintOnTheFirstLevel) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(1));
    ASSERT_NE(Hints(), nullptr);
    auto* tutorial = Tutorial();
    ASSERT_TRUE(tutorial->Enabled());
    ASSERT_TRUE(Flag("GdprVerified")->Value());  // no lookup address: outside the consent region
    TapBottle(0);  // activity: lifting and putting down restarts the idle time
    TapBottle(0);
    ASSERT_EQ(Lifted(), -1);
    EXPECT_FALSE(tutorial->ArrowShown());
    Seconds(4.5f);
    EXPECT_FALSE(tutorial->ArrowShown());
    Seconds(1.f);
    ASSERT_TRUE(tutorial->ArrowShown());
    const auto move = InGuidance<gameplay::LevelSolverComponent>()->Solver()->SolveIdleHint(-1, 1.f);
    ASSERT_TRUE(move);
    EXPECT_EQ(tutorial->BottlePointedByHand(), Board()->BottleControllers()[static_cast<size_t>(move->Bottle1)]);
    EXPECT_FLOAT_EQ(tutorial->arrow->Owner()->transform.rotationZ, 180.f);

    TapBottle(move->Bottle1);
    EXPECT_FALSE(tutorial->ArrowShown());
    Seconds(5.5f);
    ASSERT_TRUE(tutorial->ArrowShown());
    EXPECT_EQ(tutorial->BottlePointedByHand(), Board()->BottleControllers()[static_cast<size_t>(move->Bottle2)]);
    TapBottle(move->Bottle1);  // put down

    // A lifted bottle that is not the next pour's source: no arrow.
    int wrong = -1;
    for (int i = 0; i < Board()->ActiveBottles() && wrong < 0; ++i) {
        if (i == move->Bottle1 || gameplay::SolverHelper::IsEmptyBottle(i, Live())) continue;
        const auto fromIt = InGuidance<gameplay::LevelSolverComponent>()->Solver()->SolveIdleHint(i, 1.f);
        if (!fromIt) wrong = i;
    }
    if (wrong >= 0) {
        TapBottle(wrong);
        ASSERT_EQ(Lifted(), wrong);
        Seconds(5.5f);
        EXPECT_FALSE(tutorial->ArrowShown());
        TapBottle(wrong);
    }

    Flag("GdprVerified")->SetValue(false);
    Settle(2);
    Seconds(5.5f);
    EXPECT_FALSE(tutorial->ArrowShown());
}

// Level 2's icons: lifting a bottle marks each other tutorial bottle good
// (same top colour, room) or bad; tapping it again hides them.
TEST_F(GuidanceGameTest, LevelTwoIconsMarkTheOtherBottles) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(2));
    ASSERT_NE(Hints(), nullptr);

    auto* tutorial = Tutorial();
    ASSERT_TRUE(tutorial->IconsEnabled());
    struct Case {
        const char* name;
        Grid board;
        int lift;
        int good;  // -1: none
        std::vector<int> bad;
    };
    const std::vector<Case> cases = {
        {"one bottle takes it", {{1, 2, 0, 0}, {2, 0, 0, 0}, {1, 1, 2, 1}}, 0, 1, {2}},
        {"a full bottle of that colour is bad", {{1, 2, 0, 0}, {1, 1, 2, 2}, {2, 1, 0, 0}}, 0, -1, {1, 2}},
        {"the last of several good bottles wins", {{2, 1, 0, 0}, {2, 1, 0, 0}, {2, 2, 1, 0}}, 2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBoard(c.board);
        TapBottle(c.lift);
        ASSERT_EQ(Lifted(), c.lift);
        auto* good = tutorial->goodBottleHint.Get();
        EXPECT_EQ(good->Enabled(), c.good >= 0);
        if (c.good >= 0) {
            EXPECT_EQ(good->Owner()->Parent(), BottleObject(c.good));
        }
        std::multiset<engine::SceneObject*> badOn, expected;
        for (auto& b : tutorial->badBottleHints)
            if (b->Enabled()) badOn.insert(b->Owner()->Parent());
        for (int i : c.bad) expected.insert(BottleObject(i));
        EXPECT_EQ(badOn, expected);
        TapBottle(c.lift);  // put down: the icons go
        EXPECT_FALSE(good->Enabled());
        for (auto& b : tutorial->badBottleHints) EXPECT_FALSE(b->Enabled());
    }
}

// The first inversion: the panel fades in and, 2 s later, the arrow points at
// the first bottle whose inversion keeps the board solvable; closing the
// power-up earlier shows no arrow; after an inversion it is never shown again.
TEST_F(GuidanceGameTest, InversionTutorialOnTheFirstUse) {
    ASSERT_NO_FATAL_FAILURE(StartLevel(6));
    ASSERT_NE(Hints(), nullptr);
    Asset<economy::Resource_SoftCurrency>("PlayerData_Inversions")->SetValue(3);
    Asset<framework::IntVariable>("PlayerData_InversionsUsed")->SetValue(0);
    // Bottle 0 cannot be inverted (one colour); bottle 1 inverted solves at once.
    SetBoard({{1, 1, 1, 0}, {2, 2, 1, 0}, {2, 2, 0, 0}});
    auto* tutorial = Tutorial();
    auto* panel = MainObject("UI/GameplayCanvas/InversionTutorialPanel")->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton"));
    Settle(5);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->alpha, 1.f);
    Seconds(1.5f);
    EXPECT_FALSE(tutorial->ArrowShown());
    Seconds(0.6f);
    ASSERT_TRUE(tutorial->ArrowShown());
    EXPECT_EQ(tutorial->BottlePointedByHand(), Board()->BottleControllers()[1]);

    // Closed before the delay ends: no arrow.
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton"));
    Settle(5);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.f);
    EXPECT_FALSE(tutorial->ArrowShown());
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton"));
    Seconds(1.f);
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton"));
    Seconds(2.f);
    EXPECT_FALSE(tutorial->ArrowShown());

    // An inversion made: the count is kept and the panel stays away.
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton"));
    Seconds(0.5f);
    TapBottle(1);
    Seconds(1.f);
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_InversionsUsed")->Value(), 1);
    Seconds(1.f);
    ASSERT_TRUE(player->TapButton("UI/GameplayCanvas/Safe/BottomBar/InversionButton"));
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.f);
    NewProcess();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_InversionsUsed")->Value(), 1);  // kept on disk
}

// Levels 1 and 2 are played with the button rows hidden and inert; level 3
// shows them. The tutorial-step counter restarts on each tutorial level.
TEST_F(GuidanceGameTest, FirstLevelsHideTheButtonRows) {
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    Settle(30);
    auto rowsShown = [] {
        bool any = false, all = true;
        for (const char* path : {"UI/GameplayCanvas/Safe/BottomBar/UndoButton", "UI/GameplayCanvas/Safe/TopBar/SettingsButton",
                                 "UI/GameplayCanvas/Safe/TopBar/HomeButton"}) {
            auto* g = MainObject(path)->GetComponent<engine::CanvasGroup>();
            const bool shown = g->alpha == 1.f && g->interactable && g->blocksRaycasts;
            any |= shown;
            all &= shown;
        }
        EXPECT_EQ(any, all);
        return all;
    };
    int steps = 0;
    static constexpr char kTag = 0;
    Asset<framework::SimpleEvent>("OnTutorialStep")->Subscribe(framework::Listener<>::ForTarget(nullptr, &kTag, [&] { ++steps; }));
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(RunUntil([level] { return Screen() == "GameplayState" && PlayingLevel() == level && AtRest() &&
                                               !gameplay::SolverHelper::IsCompleted(Live()); }, 60 * 60, true));
        EXPECT_FALSE(rowsShown());
        EXPECT_FALSE(player->TapButton("UI/GameplayCanvas/Safe/TopBar/SettingsButton"));
    }
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && PlayingLevel() == 3 && AtRest() &&
                                      !gameplay::SolverHelper::IsCompleted(Live()); }, 60 * 60, true));
    Settle(5);
    EXPECT_TRUE(rowsShown());
    EXPECT_GT(steps, 0);  // the pours of levels 1 and 2 were tutorial steps
    Asset<framework::SimpleEvent>("OnTutorialStep")->Unsubscribe(framework::Listener<>::ForTarget(nullptr, &kTag, [] {}));
}

// "How to play" in the settings replays level 1 with its tutorial, from the
// board (the popup closes and play resumes) and from the main menu.
TEST_F(GuidanceGameTest, HowToPlayReplaysTheFirstLevel) {
    for (const char* from : {"UI/GameplayCanvas/Safe/TopBar/SettingsButton", "UI/MainMenuCanvas/Safe/SettingsButton"}) {
        SCOPED_TRACE(from);
        if (std::string(from).find("Gameplay") != std::string::npos) {
            ASSERT_NO_FATAL_FAILURE(StartLevel(7));
        } else {
            NewProcess();
            ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
            Settle(30);
        }
        ASSERT_TRUE(player->TapButton(from));
        Settle(30);
        ASSERT_TRUE(System()->IsFocusedStatePopup());
        ASSERT_TRUE(player->TapButton("UI/SettingsCanvas/Panel/HowToPlayButton"));
        ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && PlayingLevel() == 1 && AtRest(); }, 600));
        Settle(30);
        EXPECT_FALSE(System()->IsFocusedStatePopup());
        EXPECT_TRUE(Tutorial()->Enabled());
        EXPECT_TRUE(Asset<framework::BoolVariable>("IsGameOn")->Value());
    }
}

// Following the hint from the start of level 30 to its end never brings a
// position back: the hint keeps one solution while the player follows it.
TEST_F(GuidanceGameTest, FollowingHintsNeverReturnsToAPosition) {
    // Level 30 asks for a rating; this player has given one.
    Asset<framework::BoolVariable>("AppReview_WasReviewed")->SetValue(true);
    ASSERT_NO_FATAL_FAILURE(StartLevel(30));
    ASSERT_NE(Hints(), nullptr);
    HintsOwned()->SetValue(500);
    std::set<Grid> seen = {Live()};
    for (int pour = 0; pour < 200 && !gameplay::SolverHelper::IsCompleted(Live()); ++pour) {
        PressHint();
        ASSERT_TRUE(Hints()->NextMove()) << pour;
        const gameplay::Move m = *Hints()->NextMove();
        TapBottle(m.Bottle1);
        TapBottle(m.Bottle2);
        ASSERT_TRUE(RunUntil(AtRest, 300));
        Settle(3);
        if (PlayingLevel() != 30) break;
        ASSERT_TRUE(seen.insert(Live()).second) << "position came back after pour " << pour;
    }
    EXPECT_EQ(PlayingLevel(), 31);
}

}  // namespace
}  // namespace app

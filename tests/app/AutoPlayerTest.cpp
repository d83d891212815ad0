#include <gtest/gtest.h>

#include "GameFixture.h"
#include "economy/rewards/UI_FloatingBubble.h"
#include "engine/core/RectTransform.h"
#include "engine/core/WorldTransform.h"
#include "engine/scene2d/Camera.h"
#include "gameplay/bottle/BottleControllerVariable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "framework/events/IntIntEvent.h"
#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/SolverSearch.h"
#include "gameplay/solver/VisitedPositions.h"

namespace app {
namespace {

class AutoPlayerTest : public testing::GameFixture {
protected:
    // A new process whose store says `level` is being played, nothing saved for it.
    void StartAtLevel(int level) {
        Stop();
        auto& store = engine::PreferenceStore::Instance();
        store.Reopen(folder.path());
        for (const char* key : {"PlayerData_CurrentLevel", "PlayerData_PlayingLevel"})
            store.SetString(key, std::to_string(level));
        store.SetString("usePlayerPrefs", "true");  // not a first start
        store.Flush();
        Start();
    }
    static gameplay::BottleController* Lifted() {
        auto* v = Asset<gameplay::BottleControllerVariable>("SelectedBottleController");
        return v ? v->Value() : nullptr;
    }
    static bool AtRest() { return Board() && AutoPlayer::BoardAtRest(*Board()); }
};

// A fresh search after every pour can choose the pour back; played that way,
// level 30 went 0->2, 2->0 for ever. One solution played to its end wins it.
TEST_F(AutoPlayerTest, PlaysOneWholeSolutionAndWinsLevel30) {
    StartAtLevel(30);
    ASSERT_TRUE(RunUntil([] { return PlayingLevel() == 31; }, 60 * 120, true)) << "level " << PlayingLevel();
    EXPECT_EQ(player->Searches(), 1);
}

// A shown reward bubble takes the taps that land on it: while it lies over a
// bottle the autoplayer taps nothing; once it is gone the pours go on.
TEST_F(AutoPlayerTest, WaitsWhileTheRewardBubbleLiesOverABottle) {
    StartAtLevel(20);
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && AtRest(); }, 600, true));
    engine::SceneObject* o = E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/FloatingBubbleCanvas/Area/Bubble");
    ASSERT_TRUE(o);
    auto* bubble = o->GetComponent<economy::UI_FloatingBubble>();
    bubble->ShowFloatingBubble();
    bubble->Kill();
    auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
    const engine::Vec3 p = display->GetBottlePosition(*Board()->BottleControllers()[0]);
    const engine::Vec2 at = engine::Camera::Main()->WorldToScreen({p.x, p.y});
    auto* rect = o->GetComponent<engine::RectTransform>();
    const engine::Vec2 local = rect->ParentRect()->WorldToLocal(at);
    const engine::Vec3 now = rect->LocalPosition();
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2{local.x - now.x, local.y - now.y});
    E().Loop().RunFrame();
    ASSERT_TRUE(rect->WorldRect().Contains(at)) << "the bubble lies on the bottle";
    const int before = player->PoursTapped();
    ASSERT_FALSE(RunUntil([&] { return player->PoursTapped() > before; }, 120, true)) << "a pour under the bubble";
    EXPECT_EQ(Lifted(), nullptr);

    bubble->BubbleDeactivate();
    EXPECT_TRUE(RunUntil([&] { return player->PoursTapped() > before; }, 240, true));
}

// A tap that lifts a bottle before the autoplayer's first move (as the tap on
// PLAY did on a resumed level): the bottle is put down, every pour made is
// one the autoplayer tapped, and the level is won. The lifted bottle is one
// whose top colour the first move's source would take, so tapping that
// source would pour the lifted bottle into it.
TEST_F(AutoPlayerTest, PutsDownABottleLiftedBeforeItsFirstMove) {
    const int level = 20;
    StartAtLevel(level);
    int lift = -1;
    player->pourBudget = 0;
    ASSERT_TRUE(RunUntil([] { return Screen() == "GameplayState" && AtRest(); }, 600, true));
    for (int pours = 1; pours < 20 && lift < 0; ++pours) {
        // One more pour, then a new autoplayer, which searches afresh as on a resumed level.
        player->pourBudget = 1;
        ASSERT_TRUE(RunUntil([&] { return player->PoursTapped() == 1; }, 600, true));
        for (int i = 0; i < 5; ++i) E().Loop().RunFrame();
        ASSERT_TRUE(RunUntil(AtRest, 600));
        player = std::make_unique<AutoPlayer>(E().Loop());
        ASSERT_EQ(PlayingLevel(), level);
        gameplay::Grid grid;
        for (int i = 0; i < Board()->ActiveBottles(); ++i) grid.push_back(Board()->BottleControllers()[i]->Layers().shown);
        gameplay::Heuristic heuristic;
        gameplay::VisitedPositions visited;
        std::vector<gameplay::Move> plan;
        ASSERT_EQ(gameplay::RunSearch(grid, heuristic, visited, plan, {}), gameplay::SearchOutcome::Solved);
        const auto source = gameplay::BottleLayers::FromColors(grid[plan.back().Bottle1]);
        for (int i = 0; i < static_cast<int>(grid.size()) && lift < 0; ++i) {
            const auto b = gameplay::BottleLayers::FromColors(grid[i]);
            if (i != plan.back().Bottle1 && !gameplay::IsFilled(b) && gameplay::CanPour(b, source)) lift = i;
        }
    }
    ASSERT_GE(lift, 0) << "no position with such a bottle";
    const auto* m = Board();
    auto* display = m->Owner()->GetComponent<gameplay::BottleDisplay>();
    const engine::Vec3 p = display->GetBottlePosition(*m->BottleControllers()[lift]);
    const engine::Vec2 s = engine::Camera::Main()->WorldToScreen({p.x, p.y});
    player->Tap(s.x, s.y);
    for (int i = 0; i < 5; ++i) E().Loop().RunFrame();
    ASSERT_EQ(Lifted(), m->BottleControllers()[lift]) << "bottle " << lift;

    player->pourBudget = -1;
    int started = 0;
    const framework::IntIntEvent::ListenerType counting([&](const int&, const int&) { ++started; });
    Asset<framework::IntIntEvent>("OnMakingMove")->Subscribe(counting);
    ASSERT_TRUE(RunUntil(
        [&] {
            if (PlayingLevel() != level) return true;
            EXPECT_LE(started, player->PoursTapped()) << "a pour the autoplayer did not tap";
            return false;
        },
        60 * 120, true))
        << "level " << PlayingLevel();
    EXPECT_EQ(PlayingLevel(), level + 1);
    Asset<framework::IntIntEvent>("OnMakingMove")->Unsubscribe(counting);
}

}  // namespace
}  // namespace app

// The level-end buttons and the scaling effect of the simulated board.

#include <gtest/gtest.h>

#include "engine/animation/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RoutineScheduler.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/ButtonsAnimator.h"
#include "leaderboards/simulated/ScalerEffect.h"

namespace leaderboards {
namespace {

// Holds a bar with two buttons and the animator that places, scales and enables them. The flags
// `adReady` and `canDouble` stand in for the ad and the level's rule.
class LevelEndButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
        // The tween manager is shared by the whole process, so tweens of an earlier test are
        // dropped before new buttons exist.
        engine::TweenManager::Main().KillAll(false);
        auto& assets = engine::Engine::Current().Assets();
        levelManager = assets.Create<gameplay::LevelManager>("LevelManager");
        stateChanged = assets.Create<framework::BoolEvent>("OnButtonsStateChanged");
        engine::SceneObject* bar = engine::NewObject("Buttons");
        // The bar stays inactive while the animator's fields are filled, so it first becomes
        // active with its buttons, event and level manager present.
        bar->SetActive(false);
        twice = engine::NewObject("Double", bar)->AddComponent<engine::Button>();
        next = engine::NewObject("Next", bar)->AddComponent<engine::Button>();
        animator = bar->AddComponent<ButtonsAnimator>();
        animator->duration = 0.3f;
        animator->doubleButton = twice;
        animator->nextLevelButton = next;
        animator->onButtonsStateChanged = stateChanged;
        animator->levelManager = levelManager;
        // Both callbacks read the fixture's flags when called, so a test can change an answer
        // between two showings.
        animator->isRewardedReady = [this] { return adReady; };
        animator->canEnableButton = [this] { return canDouble; };
        // Starting at scale zero makes a later scale of 1 proof that the animator grew the button.
        for (engine::Button* b : {twice, next}) b->Owner()->transform.SetLocalScale({0.f, 0.f, 0.f});
        bar->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        engine::TweenManager::Main().KillAll(false);
        engine::Engine::Reset();
    }
    static void Frames(int count) { engine::Engine::Current().Loop().RunFrames(count); }
    static engine::Vec3 At(engine::Button* b) {
        const auto& t = b->Owner()->transform;
        return {t.x, t.y, t.z};
    }
    static float Scale(engine::Button* b) { return b->Owner()->transform.scaleX; }

    gameplay::LevelManager* levelManager = nullptr;
    framework::BoolEvent* stateChanged = nullptr;
    engine::Button* twice = nullptr;
    engine::Button* next = nullptr;
    ButtonsAnimator* animator = nullptr;
    bool adReady = true;
    bool canDouble = true;
};

// The offer needs both answers to be true. With it the buttons stand at -260 and 260; without it
// the next-level button takes the middle and the other keeps scale zero.
TEST_F(LevelEndButtonsTest, TheDoubleButtonStandsBesideNextOnlyWhenItCanBeOffered) {
    struct Case {
        bool ready, can;
        float doubleX, nextX, doubleScale;
        bool doubleUsable;
    };
    const Case cases[] = {
        {true, true, -260.f, 260.f, 1.f, true},
        {true, false, 0.f, 0.f, 0.f, false},
        {false, true, 0.f, 0.f, 0.f, false},
        {false, false, 0.f, 0.f, 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ready) + " " + std::to_string(c.can));
        adReady = c.ready;
        canDouble = c.can;
        // One animator serves the four cases, so a level start clears the scales and the usable
        // state left by the previous one.
        levelManager->OnLevelStarted(gameplay::LevelStartedData{});
        animator->Play();
        // Thirty frames are half a second, longer than the 0.3 s growth, so the final scales are
        // read.
        Frames(30);
        EXPECT_EQ(At(twice).x, c.doubleX);
        EXPECT_EQ(At(twice).y, -100.f);
        EXPECT_EQ(At(next).x, c.nextX);
        EXPECT_EQ(At(next).y, -100.f);
        EXPECT_NEAR(Scale(twice), c.doubleScale, 1e-4f);
        EXPECT_NEAR(Scale(next), 1.f, 1e-4f);
        // Play only shows the buttons. They take presses after Enable, which again leaves out a
        // double button that isn't offered.
        EXPECT_FALSE(twice->interactable);
        EXPECT_FALSE(next->interactable);
        animator->Enable();
        EXPECT_EQ(twice->interactable, c.doubleUsable);
        EXPECT_TRUE(next->interactable);
    }
}

TEST_F(LevelEndButtonsTest, ALevelStartHidesBothAtOnce) {
    animator->Play();
    // Ten frames are about 0.17 s of the 0.3 s growth, so the level start meets tweens that still
    // run.
    Frames(10);  // still growing
    ASSERT_GT(Scale(next), 0.f);
    animator->Enable();
    levelManager->OnLevelStarted(gameplay::LevelStartedData{});
    EXPECT_EQ(Scale(twice), 0.f);
    EXPECT_EQ(Scale(next), 0.f);
    EXPECT_FALSE(twice->interactable);
    EXPECT_FALSE(next->interactable);
    // Longer than the rest of the growth: a tween left alive would raise the scale again here.
    Frames(30);  // nothing grows them back
    EXPECT_EQ(Scale(next), 0.f);
}

TEST_F(LevelEndButtonsTest, AfterADoubleOnlyTheNextLevelButtonIsUsable) {
    animator->Play();
    Frames(30);
    animator->Enable();
    ASSERT_TRUE(twice->interactable);
    // Pressed: neither button while the ad and the replay run.
    stateChanged->Invoke(false);
    EXPECT_FALSE(twice->interactable);
    EXPECT_FALSE(next->interactable);
    // Changed before the second Play, which then moves the next-level button from 260 to the
    // middle.
    canDouble = false;  // used in this level
    animator->Play();
    Frames(30);
    animator->Enable();
    EXPECT_EQ(At(next).x, 0.f);
    EXPECT_EQ(Scale(twice), 0.f);
    EXPECT_FALSE(twice->interactable);
    EXPECT_TRUE(next->interactable);
}

// Both flags are still true here, so it is the separate pair of calls, not a refused offer, that
// keeps the double button away.
TEST_F(LevelEndButtonsTest, AShowingWithoutAMoveBringsUpOnlyTheNextLevelButton) {
    levelManager->OnLevelStarted(gameplay::LevelStartedData{});
    animator->PlayOnlyNextLevelButton();
    Frames(30);
    animator->EnableOnlyNextLevelButton();
    EXPECT_EQ(At(next).x, 0.f);
    EXPECT_NEAR(Scale(next), 1.f, 1e-4f);
    EXPECT_EQ(Scale(twice), 0.f);
    EXPECT_TRUE(next->interactable);
    EXPECT_FALSE(twice->interactable);
}

TEST_F(LevelEndButtonsTest, AScaleAndAnUnscaleInOneFrameBothRun) {
    auto& assets = engine::Engine::Current().Assets();
    auto* grow = assets.Create<framework::SimpleEvent>("Grow");
    auto* shrink = assets.Create<framework::SimpleEvent>("Shrink");
    engine::SceneObject* o = engine::NewObject("Scaled");
    o->SetActive(false);
    o->AddComponent<engine::RectTransform>();
    auto* scaler = o->AddComponent<ScalerEffect>();
    scaler->onScaleEffect = grow;
    scaler->onUnscaleEffect = shrink;
    scaler->scale = 1.2f;
    scaler->duration = 0.25f;
    o->SetActive(true);
    Frames(1);
    // Counted before the events, so the checks measure just the tweens that these add.
    const int before = engine::TweenManager::Main().ActiveCount();
    grow->Invoke();
    shrink->Invoke();
    Frames(1);
    // Two more tweens means that the second event neither replaced nor blocked the first.
    EXPECT_EQ(engine::TweenManager::Main().ActiveCount(), before + 2);
    Frames(30);
    EXPECT_EQ(engine::TweenManager::Main().ActiveCount(), before);
    // The unscale was started last, so its end stands.
    EXPECT_NEAR(o->transform.scaleX, 1.f, 1e-4f);
    // Grown alone, the object reaches 1.2, so the 1 above came from the unscale and not from a
    // scale that never ran.
    grow->Invoke();
    Frames(30);
    EXPECT_NEAR(o->transform.scaleX, 1.2f, 1e-4f);
}

}  // namespace
}  // namespace leaderboards

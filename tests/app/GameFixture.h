#pragma once
// The whole game on the headless engine: the real data assets, the two scenes
// and the autoplayer's taps, on a temporary data folder. NewProcess() tears
// the engine down (flushing the store, as quitting does) and starts a fresh
// one on the same folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../engine/TempFolder.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "app/scenes/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/animation/TweenManager.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/IntVariable.h"
#include "engine/scene2d/Camera.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/tutorial/OnboardingVariable_Checker.h"
#include "monetization/ads/AdsSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app::testing {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataFolder(folder.path());
        Start();
    }
    void TearDown() override {
        Stop();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        engine::Paths::SetDataFolder({});
    }

    void Start() {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        engine::Engine& e = engine::Engine::Reset();
        const auto problems = StartGame(e, BuiltAssetsFolder());
        EXPECT_TRUE(problems.empty()) << problems.front();
        if (auto* ads = Asset<monetization::AdsSystem>("AdsSystem")) ads->UseRealHandlers(realAds);
        if (!onboardings) SkipOnboardings();
        player = std::make_unique<AutoPlayer>(e.Loop());
    }
    void Stop() {
        player.reset();
        engine::PreferenceStore::Instance().Flush();
        engine::RoutineScheduler::Main().Clear();
        engine::TweenManager::Main().KillAll(false);
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    void NewProcess() {
        Stop();
        Start();
    }

    static engine::Engine& E() { return engine::Engine::Current(); }
    template <class T>
    static T* Asset(const char* name) {
        return E().Assets().Find<T>(name);
    }
    static ui::UISystem* System() { return Asset<ui::UISystem>("UISystem"); }
    static std::string Screen() {
        auto* s = System();
        return s && s->CurrentState() ? s->CurrentState()->Name() : std::string();
    }
    static int PlayingLevel() { return Asset<framework::IntVariable>("PlayerData_PlayingLevel")->Value(); }
    static gameplay::BottleManager* Board() {
        engine::Scene* main = E().Scenes().GetSceneByName(kMainSceneName);
        engine::SceneObject* b = main ? main->Find("Board") : nullptr;
        return b ? b->GetComponent<gameplay::BottleManager>() : nullptr;
    }
    // Runs frames (autoplaying when asked) until `done` or `limit` frames; true when done.
    bool RunUntil(const std::function<bool()>& done, int limit, bool autoplay = false) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            E().Loop().RunFrame();
            if (autoplay) player->Tick();
        }
        return done();
    }

    // Taps the bottles in turn until one lifts; false when none does.
    bool SomeBottleLifts() {
        auto* display = Board()->Owner()->GetComponent<gameplay::BottleDisplay>();
        for (int i = 0; i < Board()->ActiveBottles(); ++i) {
            const engine::Vec3 p = display->GetBottlePosition(*Board()->BottleControllers()[static_cast<size_t>(i)]);
            const engine::Vec2 s = engine::Camera::Main()->WorldToScreen({p.x, p.y});
            player->Tap(s.x, s.y);
            RunUntil([] { return false; }, 3);
            if (Board()->GetSelectedBottleIndex() != -1) return true;
        }
        return false;
    }

    // Tests of other screens start past the first-time onboardings (which
    // would lie over the board they tap); those of the onboardings set this.
    bool onboardings = false;
    // Screens meet the ads' scripted doubles (scripted by each test through
    // ads->rewardedAds and ads->interstitialAds); a test of the real ad flow
    // over the mediation stand-in sets this.
    bool realAds = false;
    static void SkipOnboardings() {
        if (auto* checker = Asset<gameplay::OnboardingVariable_Checker>("OnboardingChecker")) checker->onboarding.clear();
    }

    testing_support::TempFolder folder{"game"};
    std::unique_ptr<AutoPlayer> player;
};

}  // namespace app::testing

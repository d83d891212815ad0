#pragma once
// The whole game started in a real (virtual) window, for the window tests
// that look at its screens: its own data folder, the built assets, a painter
// of the test's choosing and an autoplayer for taps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "engine/TempFolder.h"
#include "engine/animation/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/DrawListPainter.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/runtime/Dispatcher.h"
#include "gameplay/tutorial/OnboardingVariable_Checker.h"
#include "monetization/ads/AdsSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "window/WindowTestSupport.h"

namespace window_testing {

class GameInWindow {
public:
    explicit GameInWindow(const std::string& tag) : folder_(tag) {}
    ~GameInWindow() { Stop(); }

    // Settings for the game's window: the built art and sounds, no high-DPI
    // scaling, fixed size.
    static engine::SdlSettings Settings(std::string title) {
        engine::SdlSettings s;
        s.title = std::move(title);
        s.highDpi = false;
        s.resizable = false;
        s.spritesFolder = (app::BuiltAssetsFolder() / "sprites").string();
        s.soundsFolder = (app::BuiltAssetsFolder() / "sounds").string();
        return s;
    }

    // Opens the window and starts the game, painting each frame with `painter`.
    void Start(const engine::SdlSettings& s, engine::DrawListPainter& painter) {
        engine::Paths::SetDataFolder(folder_.path());
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::PreferenceStore::Instance().Reopen(folder_.path());
        std::string error;
        auto created = OpenTestWindow(s, error);
        ASSERT_TRUE(created) << error;
        backend_ = created.get();
        engine::Engine& e = engine::Engine::Reset(std::move(created));
        e.Loop().AddPhaseHandler(engine::Phase::Draw, [this, &painter](const engine::Time& t) {
            painter.Paint(engine::SceneRenderer::Main().LastDrawList(), backend_->Device(), t.realtimeSinceStartup);
        });
        const auto problems = app::StartGame(e, app::BuiltAssetsFolder());
        ASSERT_TRUE(problems.empty()) << problems.front();
        if (auto* ads = e.Assets().Find<monetization::AdsSystem>("AdsSystem")) ads->UseRealHandlers(realAds);
        if (!onboardings)
            if (auto* checker = e.Assets().Find<gameplay::OnboardingVariable_Checker>("OnboardingChecker"))
                checker->onboarding.clear();
        player_ = std::make_unique<app::AutoPlayer>(e.Loop());
        player_->pourBudget = 0;
        started_ = true;
    }

    void Stop() {
        if (!started_) return;
        started_ = false;
        player_.reset();
        engine::PreferenceStore::Instance().Flush();
        engine::RoutineScheduler::Main().Clear();
        engine::TweenManager::Main().KillAll(false);
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
        engine::Paths::SetDataFolder({});
    }

    // Tests of other screens start past the first-time onboardings (which
    // would lie over the board they tap); those of the onboardings set this.
    bool onboardings = false;
    // Screens meet the ads' scripted doubles unless a test of the real ad
    // flow sets this before Start.
    bool realAds = false;

    static engine::Engine& E() { return engine::Engine::Current(); }
    static ui::UISystem* System() { return E().Assets().Find<ui::UISystem>("UISystem"); }
    static std::string Screen() {
        auto* s = System();
        return s && s->CurrentState() ? s->CurrentState()->Name() : std::string();
    }
    // The window's clock is real time: wait (30 s at most) until `done`,
    // then `settle` seconds more for transitions and fades.
    static bool RunUntil(const std::function<bool()>& done, double settle = 1.2) {
        const double limit = E().GetTime().realtimeSinceStartup + 30.0;
        while (!done() && E().GetTime().realtimeSinceStartup < limit) E().Loop().RunFrame();
        if (!done()) return false;
        // Settled in game time too: on a loaded machine frames are long and
        // their steps capped, so animations lag the wall clock.
        const double until = E().GetTime().realtimeSinceStartup + settle;
        const double gameUntil = E().GetTime().unscaledTime + settle;
        while (E().GetTime().realtimeSinceStartup < until || E().GetTime().unscaledTime < gameUntil) E().Loop().RunFrame();
        return done();
    }

    engine::SdlBackend& Backend() { return *backend_; }
    app::AutoPlayer& Player() { return *player_; }
    // A fresh autoplayer, without any tap the old one had queued.
    app::AutoPlayer& NewPlayer() {
        player_ = std::make_unique<app::AutoPlayer>(E().Loop());
        return *player_;
    }

private:
    testing_support::TempFolder folder_;
    engine::SdlBackend* backend_ = nullptr;
    std::unique_ptr<app::AutoPlayer> player_;
    bool started_ = false;
};

}  // namespace window_testing

// The main menu's sound switch in a real (virtual) window: tapped off, its
// icon is drawn as the crossed speaker, and the sound channel falls silent;
// tapped on again, the waves come back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "WindowTestSupport.h"
#include "app/AutoPlayer.h"
#include "app/Game.h"
#include "app/scenes/GameScenes.h"
#include "engine/TempFolder.h"
#include "engine/animation/TweenManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/render/DrawListPainter.h"
#include "engine/stage/SceneRenderer.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/variables/BoolVariable.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {
namespace {

class AudioToggleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetDataFolder(folder_.path());
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::PreferenceStore::Instance().Reopen(folder_.path());
        engine::SdlSettings s = window_testing::TestWindowSettings("Vialmix sound switch");
        s.width = 540;
        s.height = 960;
        std::string error;
        auto created = window_testing::OpenTestWindow(s, error);
        ASSERT_TRUE(created) << error;
        backend_ = created.get();
        engine::Engine& e = engine::Engine::Reset(std::move(created));
        e.Loop().AddPhaseHandler(engine::Phase::Draw, [this](const engine::Time& t) {
            painter_.Paint(engine::SceneRenderer::Main().LastDrawList(), backend_->Device(), t.realtimeSinceStartup);
        });
        const auto problems = StartGame(e, BuiltAssetsFolder());
        ASSERT_TRUE(problems.empty()) << problems.front();
        player_ = std::make_unique<AutoPlayer>(e.Loop());
    }
    void TearDown() override {
        player_.reset();
        engine::PreferenceStore::Instance().Flush();
        engine::RoutineScheduler::Main().Clear();
        engine::TweenManager::Main().KillAll(false);
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
        engine::Paths::SetDataFolder({});
    }
    static engine::Engine& E() { return engine::Engine::Current(); }
    static bool OnMainMenu() {
        auto* s = E().Assets().Find<ui::UISystem>("UISystem");
        return s && s->CurrentState() && s->CurrentState()->Name() == "MainMenuState";
    }
    // Real time passes in the window: frames until `done`, then `settle` seconds more.
    static bool RunUntil(const std::function<bool()>& done, double settle) {
        for (int i = 0; i < 60 * 30 && !done(); ++i) E().Loop().RunFrame();
        const double until = E().GetTime().realtimeSinceStartup + settle;
        while (E().GetTime().realtimeSinceStartup < until) E().Loop().RunFrame();
        return done();
    }
    // Whether the pixel where the crossed speaker's cross meets (right of
    // the cone, between the "on" icon's two waves) is drawn white.
    bool CrossDrawn() {
        engine::SceneObject* glyph = E().Scenes().GetSceneByName(kMainSceneName)->Find("UI/MainMenuCanvas/Safe/SoundToggle/Glyph");
        EXPECT_NE(glyph, nullptr);
        if (!glyph) return false;
        const auto r = glyph->GetComponent<engine::RectTransform>()->WorldRect();
        int w = 0, h = 0;
        const std::vector<unsigned char> pixels = backend_->ReadPixels(w, h);
        // The glyph fills 0.42 of its image either side of the centre; the
        // cross is solid at 0.40 of that to the right, clear of the waves.
        const int x = static_cast<int>(r.Center().x + 0.40f * 0.42f * r.width);
        const int y = h - 1 - static_cast<int>(r.Center().y);
        const unsigned char* c = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
        return c[0] > 215 && c[1] > 215 && c[2] > 215;
    }

    testing_support::TempFolder folder_{"audio_window"};
    engine::SdlBackend* backend_ = nullptr;
    engine::DrawListPainter painter_;
    std::unique_ptr<AutoPlayer> player_;
};

TEST_F(AudioToggleWindowTest, SoundSwitchedOffShowsTheCrossedSpeaker) {
    ASSERT_TRUE(RunUntil(OnMainMenu, 1.2));
    EXPECT_FALSE(CrossDrawn()) << "sound starts on";
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/SoundToggle"));
    RunUntil(OnMainMenu, 0.8);
    auto* sound = E().Assets().Find<framework::BoolVariable>("Settings_Sound");
    EXPECT_FALSE(sound->Value());
    EXPECT_TRUE(CrossDrawn());
    std::string error;
    EXPECT_TRUE(backend_->SaveScreenshot((std::filesystem::path(VIALMIX_BINARY_DIR) / "main_menu_sound_off.png").string(),
                                         error))
        << error;
    float dB = 0.f;
    engine::AudioSystem::Main().Mixer().GetFloat("SoundVolume", dB);
    EXPECT_FLOAT_EQ(dB, -80.f) << "faded out";
    ASSERT_TRUE(player_->TapButton("UI/MainMenuCanvas/Safe/SoundToggle"));
    RunUntil(OnMainMenu, 0.8);
    EXPECT_TRUE(sound->Value());
    EXPECT_FALSE(CrossDrawn());
}

}  // namespace
}  // namespace app

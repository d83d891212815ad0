/*
 * Rebuilds the engine's global state around every UI test, so nothing one test leaves in the
 * singletons reaches the next. SetUp resets the engine before it creates the scene and any asset,
 * then hands the UI service its empty popup before resetting and initializing it. States made
 * later through MakeState are bound to that same service. Time passes when a test runs frames
 * through the helpers, and screen reports are read back from the analytics client's event list.
 */
#pragma once
// A fresh engine with one loaded scene, a dispatcher-free UI service and its
// states, for the UI tests.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/animation/TweenManager.h"
#include "platform/AnalyticsClient.h"
#include "ui/states/UIState.h"
#include "ui/states/UIStatePassivePopup.h"
#include "ui/states/UISystem.h"

namespace ui::testing {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("main");
        // The scale belongs to the shared tween manager and a tween's own speed can change it, so
        // a leftover 2 would halve every duration in the next test.
        engine::TweenManager::Main().SetTimeScale(1.f);
        platform::AnalyticsClient::Instance().Clear();
        system = Assets().Create<UISystem>("UISystem");
        emptyPopup = MakeState<UIStatePopup>("EmptyPopup");
        system->SetEmptyPopup(emptyPopup);
        system->Reset();
        system->Initialize();
    }
    void TearDown() override {
        engine::TweenManager::Main().SetTimeScale(1.f);
        engine::Engine::Reset();
    }

    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }

    template <class T>
    T* MakeState(const std::string& name) {
        T* state = Assets().Create<T>(name);
        state->SetSystem(system);
        return state;
    }

    static void Frames(int count) { engine::Engine::Current().Loop().RunFrames(count); }
    // Frames covering `seconds` at the fixed 1/60 s step, plus one.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5) + 1); }

    // Each "screen_change" report as "from>to:is_popup".
    static std::vector<std::string> ScreenChanges() {
        std::vector<std::string> out;
        for (const auto& e : platform::AnalyticsClient::Instance().Events()) {
            if (e.name != UISystem::kScreenChangeEvent) continue;
            std::string line;
            for (const auto& [key, value] : e.params) {
                // std::get throws when a parameter is not a string. The pieces are joined in the
                // order the event holds them; nothing here sorts them.
                const std::string& text = std::get<std::string>(value);
                line += key == "from" ? text + ">" : key == "to" ? text + ":" : text;
            }
            out.push_back(line);
        }
        return out;
    }

    UISystem* system = nullptr;
    UIStatePopup* emptyPopup = nullptr;
};

}  // namespace ui::testing

#pragma once
// Helpers shared by the game reporter tests: the events of one name, and a
// UI service with its empty popup and states.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/AnalyticsClient.h"
#include "ui/states/UIState.h"
#include "ui/states/UIStatePopup.h"
#include "ui/states/UISystem.h"

namespace monetization::testing {

inline std::vector<platform::AnalyticsEvent> Named(const std::string& name) {
    std::vector<platform::AnalyticsEvent> found;
    for (auto& e : platform::AnalyticsClient::Instance().Events())
        if (e.name == name) found.push_back(e);
    return found;
}

inline ui::UISystem* MakeUiSystem() {
    auto& assets = engine::Engine::Current().Assets();
    auto* system = assets.Create<ui::UISystem>("UISystem");
    auto* empty = assets.Create<ui::UIStatePopup>("EmptyPopup");
    empty->SetSystem(system);
    system->SetEmptyPopup(empty);
    system->Reset();
    system->Initialize();
    return system;
}

inline ui::UIState* MakeState(ui::UISystem* system, const char* name) {
    auto* state = engine::Engine::Current().Assets().Create<ui::UIState>(name);
    state->SetSystem(system);
    return state;
}

}  // namespace monetization::testing

/*
 * Looks up the analytics name of the current mode in a map, and passes that map through the field
 * visitor as a JSON object keyed by mode number.
 */
#include "gameplay/level/GameModeController.h"

#include <nlohmann/json.hpp>

#include "framework/runtime/Log.h"

namespace gameplay {

std::string GameModeController::GetAnalyticsGameMode() const {
    auto it = gameModeAnalyticsNameMapper.find(CurrentGameMode);
    if (it != gameModeAnalyticsNameMapper.end()) return it->second;
    framework::Log::Error("No analytics name for game mode " + std::to_string(static_cast<int>(CurrentGameMode)));
    return {};
}

void GameModeController::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    nlohmann::ordered_json names = nlohmann::ordered_json::object();
    for (const auto& [mode, name] : gameModeAnalyticsNameMapper) names[std::to_string(static_cast<int>(mode))] = name;
    const auto before = names;
    v.Field("_gameModeAnalyticsNameMapper", names);
    // An unchanged or non-object value leaves the map as it was; a changed object replaces it
    // whole, so a mode absent from it loses its name.
    if (names == before || !names.is_object()) return;
    gameModeAnalyticsNameMapper.clear();
    for (const auto& [key, value] : names.items()) {
        if (!value.is_string()) continue;
        try {
            // std::stoi throws on a key such as "x", and the entry is skipped, as is key 3, which
            // lies outside the enum.
            const int mode = std::stoi(key);
            if (mode >= 0 && mode <= 2) gameModeAnalyticsNameMapper[static_cast<GameMode>(mode)] = value.get<std::string>();
        } catch (const std::exception&) {
        }
    }
}

}  // namespace gameplay

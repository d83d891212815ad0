#pragma once
// The per-level analytics counters inside the level state in play. A level
// state saved before the counters existed carries none: every writer and the
// level-end read create the record (zeros) on demand, so a resumed old save
// reports zeros instead of failing.

#include "engine/core/Engine.h"
#include "gameplay/level/GameStateData.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelManager.h"

namespace monetization {

class LevelAnalyticsRecord {
public:
    // The record of LevelManager.CurrentState, created when missing; null
    // when no level state is in use yet.
    static gameplay::LevelAnalyticsData* Of(gameplay::LevelManager* levelManager) {
        if (!levelManager || !levelManager->CurrentState) return nullptr;
        auto& state = levelManager->CurrentState->Record();
        if (!state.LevelAnalyticsData) state.LevelAnalyticsData.emplace();
        return &*state.LevelAnalyticsData;
    }
    // The counters go out with the next save of the level state; nobody is told.
    static void MarkDirty(gameplay::LevelManager* levelManager) {
        if (levelManager && levelManager->CurrentState) levelManager->CurrentState->SetDirty();
    }
    // Whole seconds of real time since the app started.
    static int Now() { return static_cast<int>(engine::Engine::Current().GetTime().realtimeSinceStartup); }
};

}  // namespace monetization

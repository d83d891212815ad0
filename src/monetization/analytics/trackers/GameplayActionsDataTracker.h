#pragma once
// Counts the undos, restarts, extra bottles, hints and inversions of the level
// in play, into the level state's analytics record. On a restart the restart
// is counted first and the other four are cleared after it, so "restarts"
// covers the whole level while the rest cover its last attempt.
//
// Data: "_onStartNewLevel", "_onHintPress", "_onLastCommandUndo",
// "_onBottleInverted", "_onExtraBottlesUsedModified", "_levelManager".
// Loading from data enables.

#include <cstdint>

#include "engine/core/Asset.h"
#include "framework/events/ExtraBottlesUsedModifiedEvent.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/level/LevelManager.h"

namespace monetization {

class GameplayActionsDataTracker : public engine::Asset {
    VIALMIX_TYPE(GameplayActionsDataTracker, engine::Asset)
public:
    GameplayActionsDataTracker() = default;

    framework::SimpleEvent* onStartNewLevel = nullptr;
    framework::SimpleEvent* onHintPress = nullptr;
    framework::SimpleEvent* onLastCommandUndo = nullptr;
    framework::SimpleEvent* onBottleInverted = nullptr;
    framework::ExtraBottlesUsedModifiedEvent* onExtraBottlesUsedModified = nullptr;
    gameplay::LevelManager* levelManager = nullptr;

    void Enable();
    void Disable();

    void TrackMoveUndo();
    void TrackLevelRestart();
    void TrackHints();
    void TrackInversions();
    // Every notification is one more extra bottle, whatever the count it carries.
    void TrackTubeAdd(const std::uint8_t& count);
    void ResetDataTracking();
    void ResetSomeDataTracking();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    void Subscribe(bool on);
    void Add(int gameplay::GameplayActionsTrackingData::*counter);

    struct Subscribed {
        bool enabled = false;
        gameplay::LevelManager* levelManager = nullptr;
        framework::SimpleEvent* onStartNewLevel = nullptr;
        framework::SimpleEvent* onHintPress = nullptr;
        framework::SimpleEvent* onLastCommandUndo = nullptr;
        framework::SimpleEvent* onBottleInverted = nullptr;
        framework::ExtraBottlesUsedModifiedEvent* onExtraBottlesUsedModified = nullptr;
    } subscribed_;
};

}  // namespace monetization

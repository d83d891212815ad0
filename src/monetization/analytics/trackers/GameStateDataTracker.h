#pragma once
// Counts the pours of the level in play and the seconds they took, into the
// level state's analytics record. Time is added only at a pour: the whole
// seconds from the level's start (or resume, or the last pour) to this pour,
// so time spent outside the level is never counted.
//
// Data: "_onTransferCompleted", "_levelManager". Loading from data enables.

#include "engine/core/Asset.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/level/LevelManager.h"

namespace monetization {

class GameStateDataTracker : public engine::Asset {
    VIALMIX_TYPE(GameStateDataTracker, engine::Asset)
public:
    GameStateDataTracker() = default;

    framework::SimpleEvent* onTransferCompleted = nullptr;
    gameplay::LevelManager* levelManager = nullptr;

    // Subscribes (level from its beginning, restart, level start, pour);
    // enabling twice subscribes once.
    void Enable();
    void Disable();

    void ResetData();
    void SetLastMoveTime(const gameplay::LevelStartedData& started);
    void TrackData();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    int lastMoveTime_ = 0;
    bool enabled_ = false;
    gameplay::LevelManager* subscribedManager_ = nullptr;
    framework::SimpleEvent* subscribedTransfer_ = nullptr;
};

}  // namespace monetization

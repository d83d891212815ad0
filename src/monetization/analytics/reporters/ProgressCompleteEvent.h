#pragma once
// Reports the progress milestones ("progress_complete_<n>", no parameters) at
// the win of a frontier level, at most one per win and in order: a player who
// passed several without a report gets them one per later win. Replays and
// levels past the last milestone report nothing. The index of the next
// milestone is persisted.
//
// Data: "_playingLevel", "_currentLevel", "_lastProgressCompleted",
// "_levelManager", optional "_ranges" (default 10, 20, 30, 50, 100, 150, 200).
// Loading from data enables.

#include <vector>

#include "engine/core/Asset.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"

namespace monetization {

class ProgressCompleteEvent : public engine::Asset {
    VIALMIX_TYPE(ProgressCompleteEvent, engine::Asset)
public:
    ProgressCompleteEvent() = default;

    framework::IntVariable* playingLevel = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::IntVariable* lastProgressCompleted = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    std::vector<int> ranges;

    void Enable();
    void Disable();
    void OnLevelEnded();

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

private:
    gameplay::LevelManager* subscribed_ = nullptr;
};

}  // namespace monetization

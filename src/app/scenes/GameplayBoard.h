#pragma once
// The main scene's glue around the board, kept in one component so the scene
// builder stays a layout:
// - the tap ray cast over the main camera for the input manager;
// - the pour animation: the source flies over the target, tilts and pours,
//   and only on landing back at rest ends the pour (which records the move
//   and saves the level state);
// - each level start lays the bottles out through the bottle manager;
// - until the win screen exists, a won level starts the next one after
//   `nextLevelDelay` seconds, by the same start event the play button raises.

#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/SpriteRenderer.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/PhysicsTapRaycaster.h"
#include "gameplay/level/LevelManager.h"

namespace app {

class GameplayBoard : public engine::Component {
    VIALMIX_TYPE(GameplayBoard, engine::Component)
public:
    static constexpr float kFlightDuration = 0.28f;
    static constexpr float kPourDurationPerLayer = 0.12f;
    static constexpr float kReturnDuration = 0.25f;

    float nextLevelDelay = 1.2f;
    gameplay::BottleManager* bottleManager = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    gameplay::IBottleDisplay* display = nullptr;  // resting places; without it, where the pour began
    framework::SimpleEvent* onLevelEnded = nullptr;
    framework::SimpleEvent* onStartLevelPress = nullptr;
    engine::Handle<engine::Camera> camera;

    gameplay::ITapRaycaster* Raycaster() { return &raycaster_; }
    // Pours whose animation is still running.
    int PoursRunning() const { return pours_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AnimatePour(gameplay::BottleController* source, gameplay::BottleController* target, int layers,
                     gameplay::BottleController::EndOperation end);
    engine::Routine PourRoutine(engine::Handle<gameplay::BottleController> source,
                                engine::Handle<gameplay::BottleController> target, int layers,
                                gameplay::BottleController::EndOperation end);
    void LevelStarted(const gameplay::LevelStartedData& data);
    void LevelEnded();

    gameplay::PhysicsTapRaycaster raycaster_;
    int pours_ = 0;
};

}  // namespace app

#pragma once
// The main scene's glue around the board, kept in one component so the scene
// builder stays a layout:
// - the tap ray cast over the main camera for the input manager;
// - each level start lays the bottles out through the bottle manager;
// - until the win screen exists, a won level starts the next one after
//   `nextLevelDelay` seconds, by the same start event the play button raises.
// The pours themselves are the bottles' own (BottleAnimator).

#include "engine/scene2d/Camera.h"
#include "engine/core/Component.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/PhysicsTapRaycaster.h"
#include "gameplay/level/LevelManager.h"

namespace app {

class GameplayBoard : public engine::Component {
    VIALMIX_TYPE(GameplayBoard, engine::Component)
public:
    float nextLevelDelay = 1.2f;
    gameplay::BottleManager* bottleManager = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    framework::SimpleEvent* onLevelEnded = nullptr;
    framework::SimpleEvent* onStartLevelPress = nullptr;
    engine::Handle<engine::Camera> camera;

    gameplay::ITapRaycaster* Raycaster() { return &raycaster_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LevelStarted(const gameplay::LevelStartedData& data);
    void LevelEnded();

    gameplay::PhysicsTapRaycaster raycaster_;
};

}  // namespace app

#pragma once
// The main scene's glue around the board, kept in one component so the scene
// builder stays a layout:
// - the tap ray cast over the main camera for the input manager;
// - each level start lays the bottles out through the bottle manager.
// The pours themselves are the bottles' own (BottleAnimator).

#include "engine/scene2d/Camera.h"
#include "engine/core/Component.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/PhysicsTapRaycaster.h"
#include "gameplay/level/LevelManager.h"

namespace app {

class GameplayBoard : public engine::Component {
    VIALMIX_TYPE(GameplayBoard, engine::Component)
public:
    gameplay::BottleManager* bottleManager = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    engine::Handle<engine::Camera> camera;

    gameplay::ITapRaycaster* Raycaster() { return &raycaster_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LevelStarted(const gameplay::LevelStartedData& data);

    gameplay::PhysicsTapRaycaster raycaster_;
};

}  // namespace app

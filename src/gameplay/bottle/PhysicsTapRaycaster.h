#pragma once
// The tap ray cast over the engine: the screen point is taken through the
// camera (the main camera when none is set) into the world; the camera looks
// straight down the z axis, so the ray's direction has no x or y and the cast
// finds the colliders that contain the point.

#include "engine/scene2d/Camera.h"
#include "gameplay/bottle/ITapRaycaster.h"

namespace gameplay {

class PhysicsTapRaycaster : public ITapRaycaster {
public:
    engine::Camera* camera = nullptr;

    std::vector<engine::Collider2D*> RaycastAll(float screenX, float screenY, float distance) override;
    engine::Collider2D* Raycast(float screenX, float screenY) override;

private:
    bool WorldPoint(float screenX, float screenY, engine::Vec2& out) const;
};

}  // namespace gameplay

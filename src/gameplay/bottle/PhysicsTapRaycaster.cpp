/*
 * Answers both tap queries in the same way: WorldPoint converts the pixel to a world position,
 * then Physics2D casts from there with a zero direction. If there is no camera at all, the queries
 * return an empty list or null, so the tap hits nothing.
 */
#include "gameplay/bottle/PhysicsTapRaycaster.h"

#include "engine/scene2d/Physics2D.h"

namespace gameplay {

bool PhysicsTapRaycaster::WorldPoint(float screenX, float screenY, engine::Vec2& out) const {
    // Looked up on every call, so a camera set or replaced later takes effect at the next tap.
    engine::Camera* cam = camera ? camera : engine::Camera::Main();
    if (!cam) return false;
    out = cam->ScreenToWorld({screenX, screenY});
    return true;
}

std::vector<engine::Collider2D*> PhysicsTapRaycaster::RaycastAll(float screenX, float screenY, float distance) {
    std::vector<engine::Collider2D*> out;
    engine::Vec2 origin;
    if (!WorldPoint(screenX, screenY, origin)) return out;
    // The camera's ray along z has no x or y: (0, 0) * distance.
    for (const auto& hit : engine::Physics2D::RaycastAll(origin, engine::Vec2{0.f, 0.f} * distance, distance))
        out.push_back(hit.collider);
    return out;
}

engine::Collider2D* PhysicsTapRaycaster::Raycast(float screenX, float screenY) {
    engine::Vec2 origin;
    if (!WorldPoint(screenX, screenY, origin)) return nullptr;
    return engine::Physics2D::Raycast(origin, engine::Vec2{0.f, 0.f}).collider;
}

}  // namespace gameplay

/*
 * Maps points between world units and screen pixels for an orthographic view, and picks the main
 * camera from a registry that cameras join and leave as they are enabled and disabled. Both
 * mappings are built from the pixel rect, the aspect and the object's position, read afresh on
 * each call, so they follow a resized screen or a moved object at once.
 */
#include "engine/scene2d/Camera.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/WorldTransform.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Camera);

void Camera::OnEnable() { ComponentRegistry<Camera>::Add(this); }
void Camera::OnDisable() { ComponentRegistry<Camera>::Remove(this); }

Camera* Camera::Main() {
    const auto& cams = ComponentRegistry<Camera>::Items();
    for (Camera* c : cams)
        if (c->Owner()->Tag() == "MainCamera") return c;
    return cams.empty() ? nullptr : cams.front();
}

ScreenRect Camera::PixelRect() const {
    if (pixelWidth_ > 0 && pixelHeight_ > 0)
        return {0.f, 0.f, static_cast<float>(pixelWidth_), static_cast<float>(pixelHeight_)};
    const ScreenInfo s = Engine::Current().GetBackend().Screen();
    return {0.f, 0.f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

float Camera::Aspect() const {
    // Zero means no fixed aspect, which is why ResetAspect stores 0.
    if (aspect_ > 0.f) return aspect_;
    const ScreenRect r = PixelRect();
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Vec3 Camera::Position() const { return WorldTransform::Position(*Owner()); }

float Camera::PixelsPerUnit() const {
    const ScreenRect r = PixelRect();
    // With orthographicSize 5 the view is 10 units high, so a 1000-pixel screen gives 100.
    return orthographicSize > 0.f ? r.height / (2.f * orthographicSize) : 0.f;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const ScreenRect r = PixelRect();
    const Vec3 c = Position();
    const float h = 2.f * orthographicSize, w = h * Aspect();
    // A view without height would divide by zero below, so every point lands at the screen centre.
    if (h <= 0.f) return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    // On a 1000-pixel-wide screen with w = 10 and the camera at x 0, world x 2 gives (0.2 + 0.5) *
    // 1000 = 700.
    return {r.x + ((world.x - c.x) / w + 0.5f) * r.width, r.y + ((world.y - c.y) / h + 0.5f) * r.height};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const ScreenRect r = PixelRect();
    const Vec3 c = Position();
    const float h = 2.f * orthographicSize, w = h * Aspect();
    if (r.width <= 0.f || r.height <= 0.f) return {c.x, c.y};
    return {c.x + ((screen.x - r.x) / r.width - 0.5f) * w, c.y + ((screen.y - r.y) / r.height - 0.5f) * h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 s = WorldToScreen({world.x, world.y});
    return {s.x, s.y, world.z - Position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 w = ScreenToWorld({screen.x, screen.y});
    return {w.x, w.y, Position().z + screen.z};
}

}  // namespace engine

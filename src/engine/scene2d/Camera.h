#pragma once
// engine/scene2d: the 2D world's components: camera, sprite and line
// renderers, colliders and ray casts, particle systems. Uses core and render.
//
// An orthographic 2D camera. It looks down -z at its object's world x and y
// (rotation is ignored); `orthographicSize` is half the visible height in
// world units and the visible width follows from the aspect. The pixel rect
// is the whole screen, origin bottom-left (the Input space).

#include "engine/core/Backend.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
    VIALMIX_TYPE(Camera, Component)
public:
    float orthographicSize = 5.f;
    Color backgroundColor{0.f, 0.f, 0.f, 1.f};

    // The enabled camera tagged "MainCamera", else the first enabled camera;
    // null when there is none.
    static Camera* Main();

    // Width / height; the screen's unless SetAspect fixed it.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.f; }
    // Pixels; the current screen's size unless SetPixelSize fixed it.
    ScreenRect PixelRect() const;
    void SetPixelSize(int width, int height) { pixelWidth_ = width, pixelHeight_ = height; }
    int PixelWidth() const { return static_cast<int>(PixelRect().width); }
    int PixelHeight() const { return static_cast<int>(PixelRect().height); }
    Vec3 Position() const;

    // Screen pixels; z is the point's depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // z of the screen point is the depth in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspect_ = 0.f;
    int pixelWidth_ = 0, pixelHeight_ = 0;
};

}  // namespace engine

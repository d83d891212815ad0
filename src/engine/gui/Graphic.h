#pragma once
// Base of what a canvas draws (Image, Text). A graphic needs a RectTransform
// on its object; it is drawn in hierarchy order (later siblings on top) while
// enabled on an active object, and takes pointer hits when `raycastTarget`.
// One graphic per object: canvases use the first one they find.

#include <string>

#include "engine/gui/CanvasWalkState.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Canvas;

class Graphic : public Component {
    VIALMIX_TYPE(Graphic, Component)
public:
    Color color;
    bool raycastTarget = true;
    std::string material;  // empty: the default UI material

    MaterialProperties& Properties() { return properties_; }
    const MaterialProperties& Properties() const { return properties_; }
    void SetAlpha(float alpha) { color.a = alpha; }

    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above this object, or null.
    Canvas* GetCanvas() const;

    // Adds this graphic's draw commands for the walk state it is at.
    virtual void Populate(DrawList& list, const CanvasWalkState& state) = 0;
    // True when the screen point falls on the graphic (inside its rectangle
    // and its clip); raycastTarget is the caller's business.
    virtual bool HitTest(Vec2 screen, const CanvasWalkState& state) const;

protected:
    // Common fields of a command: source, order, colour with the walk's
    // alpha, quad from the rectangle, clip, material.
    DrawCommand& Begin(DrawList& list, DrawKind kind, const CanvasWalkState& state) const;
    // False when the walk's clip hides the whole rectangle.
    static bool Visible(const CanvasWalkState& state);

private:
    MaterialProperties properties_;
};

}  // namespace engine

#pragma once
// A sprite in the world: drawn at its object's world placement with the
// sprite's own size (SpriteCatalog: pixels / pixels per unit) around the
// sprite's pivot, tinted by `color` (its alpha is the sprite's alpha).

#include <string>

#include "engine/core/Color.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

struct Bounds2D {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
};

class SpriteRenderer : public Renderer2D {
    VIALMIX_TYPE(SpriteRenderer, Renderer2D)
public:
    std::string sprite;
    Color color;  // tint; white draws the sprite as it is
    bool flipX = false;
    bool flipY = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    // The sprite's size in its own units, before the object's scale.
    Vec2 SpriteSize() const;
    // Local rectangle (pivot at the origin) and its world corners
    // (bottom-left, bottom-right, top-right, top-left).
    Bounds2D LocalBounds() const;
    void WorldCorners(Vec2 out[4]) const;
    // Axis-aligned world box around the corners.
    Bounds2D WorldBounds() const;
};

}  // namespace engine

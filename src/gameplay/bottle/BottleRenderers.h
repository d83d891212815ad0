#pragma once
// The sprites that draw one bottle: the liquid (material "Liquid", masked by
// the bottle's interior), the glass outline in front of it and, optionally,
// the faint glass body behind it. Once a frame, after the tweens, it copies
// what the bottle's material holds (Bottle::Graphics) into the liquid
// sprite's shader properties, and the drawing orders and outline alpha into
// the sprites, so every animation writes only the bottle's values.

#include "engine/core/Component.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace gameplay {

class Bottle;

class BottleRenderers : public engine::Component {
    VIALMIX_TYPE(BottleRenderers, engine::Component)
public:
    struct Wiring {
        Bottle* bottle = nullptr;
        engine::SpriteRenderer* liquid = nullptr;   // the bottle's liquid renderer
        engine::SpriteRenderer* outline = nullptr;  // the glass outline (margin) renderer
        engine::SpriteRenderer* glass = nullptr;    // optional, drawn just below the liquid
    } wiring;

    // The outline sprite's size as drawn (its own size times the world scale).
    engine::Vec2 OutlineDrawnSize() const;
    // The outline sprite's own size, before any scale (zero without one).
    engine::Vec2 OutlineSpriteSize() const;

    // Copies the bottle's values into the sprites now.
    void Sync();

protected:
    void LateUpdate(const engine::Time&) override { Sync(); }
};

}  // namespace gameplay

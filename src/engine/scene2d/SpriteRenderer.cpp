/*
 * Works out where a sprite lies in the world: its catalog size and pivot give a local rectangle,
 * the object's transform places the four corners, and the bounds enclose them.
 */
#include "engine/scene2d/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/core/WorldTransform.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Renderer2D);
VIALMIX_REGISTER_TYPE(SpriteRenderer);

void Renderer2D::OnEnable() { ComponentRegistry<Renderer2D>::Add(this); }
void Renderer2D::OnDisable() { ComponentRegistry<Renderer2D>::Remove(this); }

Vec2 SpriteRenderer::SpriteSize() const { return SpriteCatalog::Main().WorldSize(sprite); }

Bounds2D SpriteRenderer::LocalBounds() const {
    const Vec2 size = SpriteSize();
    // A sprite missing from the catalog is treated as centred.
    Vec2 pivot{0.5f, 0.5f};
    if (const SpriteInfo* info = SpriteCatalog::Main().Find(sprite)) pivot = info->pivot;
    // Size (2, 4) with pivot (0.5, 0) runs from (-1, 0) to (1, 4).
    const Vec2 min{-pivot.x * size.x, -pivot.y * size.y};
    return {min, min + size};
}

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    const Bounds2D b = LocalBounds();
    const Affine2D m = WorldTransform::LocalToWorld(*Owner());
    out[0] = m.Apply({b.min.x, b.min.y});
    out[1] = m.Apply({b.max.x, b.min.y});
    out[2] = m.Apply({b.max.x, b.max.y});
    out[3] = m.Apply({b.min.x, b.max.y});
}

Bounds2D SpriteRenderer::WorldBounds() const {
    Vec2 c[4];
    WorldCorners(c);
    // Starting from a real corner, not from zero, keeps the world origin out of the box. All
    // corners are checked because rotation can make any of them the extreme.
    Bounds2D b{c[0], c[0]};
    for (const Vec2& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

}  // namespace engine

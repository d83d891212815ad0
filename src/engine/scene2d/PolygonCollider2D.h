#pragma once
// A simple polygon (no self-crossings) of local points, shifted by `offset`.
// Fewer than three points make a collider that nothing hits.

#include <vector>

#include "engine/scene2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
    VIALMIX_TYPE(PolygonCollider2D, Collider2D)
public:
    std::vector<Vec2> points;
    void WorldOutline(std::vector<Vec2>& out) const override;
};

}  // namespace engine

#pragma once
// A rectangle of `size` centred on `offset` in the object's local space.

#include "engine/scene2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    VIALMIX_TYPE(BoxCollider2D, Collider2D)
public:
    Vec2 size{1.f, 1.f};
    void WorldOutline(std::vector<Vec2>& out) const override;
};

}  // namespace engine

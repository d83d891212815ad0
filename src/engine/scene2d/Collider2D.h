#pragma once
// Base of the 2D colliders: a closed outline in the object's local space,
// shifted by `offset`, placed in the world by the object's transform. Only
// enabled colliders on active objects take part in Physics2D queries.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Component {
    VIALMIX_TYPE(Collider2D, Component)
public:
    Vec2 offset;

    // The outline's corners in world space, counter-clockwise or clockwise.
    virtual void WorldOutline(std::vector<Vec2>& out) const = 0;
    bool OverlapPoint(Vec2 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

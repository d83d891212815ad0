#pragma once
// Ray casts against the enabled 2D colliders. A ray starting inside a
// collider hits it at its origin (distance 0, normal opposite the direction);
// a zero direction asks which colliders contain the origin (how taps pick a
// bottle). Hits come nearest first; equal distances keep the order in which
// the colliders were enabled.

#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.f;   // along the normalised direction
    float fraction = 0.f;   // distance / the cast's distance (0 for an unbounded cast)
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit, or an empty hit (collider null).
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity);
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity);
    // The first collider (in enable order) containing the point, or null.
    static Collider2D* OverlapPoint(Vec2 point);
};

}  // namespace engine

#pragma once
// 2D vector helpers; each gives a new vector.

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace framework {

class Vector2Extensions {
public:
    static engine::Vec2 SetX(engine::Vec2 v, float x) { return {x, v.y}; }
    static engine::Vec2 SetY(engine::Vec2 v, float y) { return {v.x, y}; }
    static engine::Vec2 AddX(engine::Vec2 v, float x) { return {v.x + x, v.y}; }
    static engine::Vec2 AddY(engine::Vec2 v, float y) { return {v.x, v.y + y}; }
    // A float of the engine's generator between x and y, both ends included.
    static float Random(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }
    // Texture coordinates (origin at a corner) to a position about the centre, and back.
    static engine::Vec2 TextureCoordToLocalPosition(engine::Vec2 coord, engine::Vec2 size) { return coord - size * 0.5f; }
    static engine::Vec2 LocalPositionToTextureCoord(engine::Vec2 localPosition, engine::Vec2 size) {
        return localPosition + size * 0.5f;
    }
};

}  // namespace framework

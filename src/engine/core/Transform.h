#pragma once
// A scene object's local placement relative to its parent: position, a z
// rotation in degrees (counter-clockwise) and scale. World placement and
// conversions between the two spaces live in WorldTransform.h, because they
// need the parent chain, which only the scene object knows.

#include "engine/core/Math.h"

namespace engine {

struct Transform {
    float x = 0.f, y = 0.f, z = 0.f;               // local position
    float rotationZ = 0.f;                         // degrees, counter-clockwise
    float scaleX = 1.f, scaleY = 1.f, scaleZ = 1.f;

    Vec3 LocalPosition() const { return {x, y, z}; }
    void SetLocalPosition(Vec3 p) { x = p.x; y = p.y; z = p.z; }
    Vec3 LocalScale() const { return {scaleX, scaleY, scaleZ}; }
    void SetLocalScale(Vec3 s) { scaleX = s.x; scaleY = s.y; scaleZ = s.z; }
};

}  // namespace engine

/*
 * Builds changed copies of a vector: the argument is taken by value, so the caller's vector
 * changes only when the result is assigned back, and the two coordinates not named pass through as
 * they were.
 */
#pragma once
// 3D vector helpers; each gives a new vector.

#include "engine/core/Math.h"

namespace framework {

class Vector3Extensions {
public:
    static engine::Vec3 SetX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vec3 SetY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vec3 SetZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }
    static engine::Vec3 AddX(engine::Vec3 v, float x) { return {v.x + x, v.y, v.z}; }
    static engine::Vec3 AddY(engine::Vec3 v, float y) { return {v.x, v.y + y, v.z}; }
    static engine::Vec3 AddZ(engine::Vec3 v, float z) { return {v.x, v.y, v.z + z}; }
};

}  // namespace framework

#pragma once
// Whole-number 3D vectors from float ones.

#include "engine/core/Math.h"
#include "framework/extensions/FloatExtensions.h"

namespace framework {

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3Int&, const Vector3Int&) = default;
};

class Vector3IntExtensions {
public:
    // Each component rounded with FloatExtensions::ToInt (halves to even).
    static Vector3Int ToVector3Int(engine::Vec3 value) {
        return {FloatExtensions::ToInt(value.x), FloatExtensions::ToInt(value.y), FloatExtensions::ToInt(value.z)};
    }
};

}  // namespace framework

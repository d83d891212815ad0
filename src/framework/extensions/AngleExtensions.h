#pragma once
// Angles as the scene editor shows them: (-180, 180].

#include <cmath>

namespace framework {

class AngleExtensions {
public:
    // r = fmod(angle, 360) (sign of `angle`); r - 360 when r > 180, else r.
    static float ToEngineInspectorAngle(float angle) {
        const float r = std::fmod(angle, 360.f);
        return r > 180.f ? r - 360.f : r;
    }
};

}  // namespace framework

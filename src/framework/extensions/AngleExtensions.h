#pragma once
// Angles as the scene editor shows them, (-180, 180], and back to [0, 360].

#include <cmath>

namespace framework {

class AngleExtensions {
public:
    // r = fmod(angle, 360) (sign of `angle`); r - 360 when r > 180, else r.
    static float ToEngineInspectorAngle(float angle) {
        const float r = std::fmod(angle, 360.f);
        return r > 180.f ? r - 360.f : r;
    }
    // `angle` when not negative; else 360 - fmod(-angle, 360), so -90 gives
    // 270 and -360 gives 360.
    static float FromEngineInspectorAngle(float angle) {
        return angle >= 0.f ? angle : 360.f - std::fmod(-angle, 360.f);
    }
};

}  // namespace framework

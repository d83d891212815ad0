#pragma once
// Named easing functions: map normalised time 0..1 to progress (0 at 0, 1 at 1;
// the back eases overshoot outside 0..1 on the way).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InExpo,
    OutExpo,
    InOutExpo,
};

// Used by tweens that set no ease of their own.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// The back eases' overshoot when none is given (about 10% past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

// Names are the enumerator names ("Linear", "OutBack", ...); data files use them.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine

/*
 * Maps progress t, meant to run from 0 to 1, to eased progress, and converts eases to names and
 * back. Only the Back eases read s, which sets how far they overshoot. Apart from the pinned ends
 * of the exponential eases, t is not clamped.
 */
#include "engine/animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// Indexed by the numeric value of Ease, so the names must stay in the enumerators' order; both
// name functions rely on it.
constexpr std::array<std::string_view, 16> kNames = {
    "Linear", "InSine", "OutSine", "InOutSine", "InQuad",  "OutQuad",  "InOutQuad", "InCubic",
    "OutCubic", "InOutCubic", "InBack", "OutBack", "InOutBack", "InExpo", "OutExpo", "InOutExpo",
};
}  // namespace

float EvaluateEase(Ease ease, float t, float s) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.f);
        // The halves meet at t = 0.5, where 2 * 0.25 and -1 + 3 * 0.5 both give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            // u runs from -1 to 0, so the cube plus 1 rises from 0 to 1 and flattens at the end.
            const float u = t - 1.f;
            return u * u * u + 1.f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.f * t * t * t;
            const float u = 2.f * t - 2.f;
            return 0.5f * u * u * u + 1.f;
        }
        // A positive s dips below 0 first: s = 1.7 and t = 0.5 give 0.25 * (1.35 - 1.7) = -0.0875.
        case Ease::InBack: return t * t * ((s + 1.f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case Ease::InOutBack: {
            const float s2 = s * 1.525f;
            // u runs from 0 to 2. The first half is the InBack shape at half height; the second
            // shifts u to -1..0 and uses the OutBack shape, and both reach 0.5 at the middle.
            float u = t * 2.f;
            if (u < 1.f) return 0.5f * (u * u * ((s2 + 1.f) * u - s2));
            u -= 2.f;
            return 0.5f * (u * u * ((s2 + 1.f) * u + s2) + 2.f);
        }
        // The exponential eases are pinned at both ends: their formulas only
        // come within 2^-10 of them.
        case Ease::InExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * (t - 1.f));
        case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo: {
            if (t <= 0.f) return 0.f;
            if (t >= 1.f) return 1.f;
            // Both branches come to 0.5 at t = 0.5, where the power is 2^0, so there is no jump.
            return t < 0.5f ? 0.5f * std::pow(2.f, 20.f * t - 10.f) : 1.f - 0.5f * std::pow(2.f, -20.f * t + 10.f);
        }
    }
    // Reached only by a value that matches no case, which is then treated as linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<std::size_t>(ease);
    // A value outside the table gives an empty view instead of reading past its end.
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case: "inquad" finds nothing.
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine

#pragma once
// Colours as the renderer and the game data use them: four channels 0..1
// (red, green, blue, alpha), and the 32-bit form with one byte per channel.
// Channels are not clamped: tweens may overshoot. The default is opaque white,
// the neutral tint.

#include <cstdint>

namespace engine {

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    friend bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine

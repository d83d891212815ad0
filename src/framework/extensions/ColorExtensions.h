#pragma once
// Colour comparison, the colour save format and rich-text colour tags.
// Liquid colours are never compared exactly: see IsIdentical.

#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace framework {

class ColorExtensions {
public:
    // Red, green and blue each differ by less than 0.01 and alpha by less than
    // `maxDifference` (all strict).
    static bool IsIdentical(const engine::Color& a, const engine::Color& b, float maxDifference);
    // Red, green and blue each differ by less than `maxDifference`; alpha ignored.
    static bool IsIdenticalNoAlpha(const engine::Color& a, const engine::Color& b, float maxDifference);
    static bool IsIdentical(const engine::Color32& a, const engine::Color32& b) { return a == b; }
    static bool IsIdenticalNoAlpha(const engine::Color32& a, const engine::Color32& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b;
    }

    static engine::Color WithAlpha(engine::Color c, float alpha) { return c.a = alpha, c; }
    // Not clamped.
    static engine::Color IncreaseAlpha(engine::Color c, float amount) { return c.a += amount, c; }
    static engine::Color DecreaseAlpha(engine::Color c, float amount) { return c.a -= amount, c; }

    // "#RRGGBB", upper-case hexadecimal; each channel clamped to 0..1, times
    // 255, fraction cut; alpha not written.
    static std::string ToRGBHex(const engine::Color& c);
    // Every "#" removed, then six hexadecimal digits (alpha 1) or eight (the
    // last pair is alpha). Throws std::invalid_argument on any other text.
    static engine::Color HexStringToColor(std::string_view hex);
    // Clamped to 0..1, times 255, fraction cut.
    static int AsByte(float f);
    static std::string AsHexColoredText(std::string_view text, std::string_view hex) {
        return "<color=" + std::string(hex) + ">" + std::string(text) + "</color>";
    }
};

}  // namespace framework

/*
 * Compares colours within tolerances and converts them to and from hex text. Writing clamps each
 * channel through AsByte and omits alpha; reading collects the digits, checks their count and
 * decodes them pairwise through HexDigit.
 */
#include "framework/extensions/ColorExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/io/CompositeFormat.h"

namespace framework {
namespace {

constexpr float kChannelTolerance = 0.01f;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// `maxDifference` bounds alpha alone; red, green and blue use the fixed tolerance. The comparisons
// are strict, so a limit of 0 never matches.
bool ColorExtensions::IsIdentical(const engine::Color& a, const engine::Color& b, float maxDifference) {
    return std::fabs(a.r - b.r) < kChannelTolerance && std::fabs(a.g - b.g) < kChannelTolerance &&
           std::fabs(a.b - b.b) < kChannelTolerance && std::fabs(a.a - b.a) < maxDifference;
}

bool ColorExtensions::IsIdenticalNoAlpha(const engine::Color& a, const engine::Color& b, float maxDifference) {
    return std::fabs(a.r - b.r) < maxDifference && std::fabs(a.g - b.g) < maxDifference &&
           std::fabs(a.b - b.b) < maxDifference;
}

int ColorExtensions::AsByte(float f) {
    if (!(f >= 0.f)) return 0;  // NaN too
    // The cast truncates: 0.5 becomes 127.5, then 127, and only 1 or more reaches 255.
    return static_cast<int>(std::min(f, 1.f) * 255.f);
}

std::string ColorExtensions::ToRGBHex(const engine::Color& c) {
    return engine::Format(engine::Culture::Invariant(), "#{0:X2}{1:X2}{2:X2}", {AsByte(c.r), AsByte(c.g), AsByte(c.b)});
}

engine::Color ColorExtensions::HexStringToColor(std::string_view hex) {
    std::string digits;
    // Drops '#' wherever it stands, not just in front.
    for (char ch : hex) {
        if (ch != '#') digits += ch;
    }
    if (digits.size() != 6 && digits.size() != 8)
        throw std::invalid_argument("Not a colour text: \"" + std::string(hex) + "\"");
    // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0,
    // 255.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const int hi = HexDigit(digits[2 * i]);
        const int lo = HexDigit(digits[2 * i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("Not a colour text: \"" + std::string(hex) + "\"");
        bytes[i] = hi * 16 + lo;
    }
    return {bytes[0] / 255.f, bytes[1] / 255.f, bytes[2] / 255.f, bytes[3] / 255.f};
}

}  // namespace framework

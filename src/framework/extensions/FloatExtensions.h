#pragma once
// Float rounding and absolute value.

#include <cmath>

#include "framework/extensions/DoubleExtensions.h"

namespace framework {

class FloatExtensions {
public:
    // The nearest integer, halves to the even neighbour; outside the 32-bit
    // range an overflow error.
    static int ToInt(float value) { return DoubleExtensions::ToInt(value); }
    static float Abs(float value) { return std::fabs(value); }
    // Rounded to `digit` decimals as a double (halves to even), back to a float.
    static float RoundToDigit(float value, int digit) {
        const double scale = std::pow(10.0, digit);
        return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
    }
};

}  // namespace framework

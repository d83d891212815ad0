#pragma once
// Rounding a double to a 32-bit integer.

#include <cmath>
#include <stdexcept>

namespace framework {

class DoubleExtensions {
public:
    // The nearest integer, halves to the even neighbour (2.5 gives 2, 3.5
    // gives 4). Outside the 32-bit range, or not a number, is an overflow error.
    static int ToInt(double value) {
        const double rounded = std::nearbyint(value);  // the default rounding mode: to nearest, ties to even
        if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
            throw std::overflow_error("Value was either too large or too small for an Int32.");
        return static_cast<int>(rounded);
    }
};

}  // namespace framework

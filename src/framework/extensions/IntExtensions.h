#pragma once
// Integer helpers.

#include <cstdlib>

namespace framework {

class IntExtensions {
public:
    static int Abs(int value) { return std::abs(value); }
    // (n + 4) / 5 * 5 with truncating division: the next multiple of 5 at or
    // above a non-negative n.
    static int roundUp5(int n) { return (n + 4) / 5 * 5; }
};

}  // namespace framework

#pragma once
// The game's one random generator for gameplay choices (picks, shuffles). It
// is process-wide and seedable so tests and replays are deterministic. Main
// thread only.

#include <cstdint>

namespace engine {

class Random {
public:
    // Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive]; the bounds may come in either order.
    static float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    static float Value();
};

}  // namespace engine

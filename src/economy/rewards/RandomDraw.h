#pragma once
// Where the economy's random draws come from: the engine's seedable generator
// unless a test injects its own numbers. A float range includes both ends; an
// integer range includes its lower end and excludes its upper one (callers
// that want the upper end pass max + 1).

#include <functional>

#include "engine/core/Random.h"

namespace economy {

struct RandomDraw {
    std::function<int(int minInclusive, int maxExclusive)> integer;
    std::function<float(float minInclusive, float maxInclusive)> real;

    int Range(int minInclusive, int maxExclusive) const {
        return integer ? integer(minInclusive, maxExclusive) : engine::Random::Range(minInclusive, maxExclusive);
    }
    float Range(float minInclusive, float maxInclusive) const {
        return real ? real(minInclusive, maxInclusive) : engine::Random::Range(minInclusive, maxInclusive);
    }
};

}  // namespace economy

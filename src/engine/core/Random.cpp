/*
 * Draws every value from one shared Mersenne Twister, seeded from the system's random device until
 * InitState restarts it with a fixed seed.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence stays where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    const float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float Random::Value() {
    // 24 bits give every float step of [0, 1], both ends included.
    std::uniform_int_distribution<std::uint32_t> dist(0, 1u << 24);
    return static_cast<float>(dist(Generator())) / static_cast<float>(1u << 24);
}

}  // namespace engine

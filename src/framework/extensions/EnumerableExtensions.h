#pragma once
// Sequence operations: a random order, and a pick weighted by a selector.

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace framework {

class EnumerableExtensions {
public:
    // The elements ordered by a random key in 0..1 drawn for each one (a stable
    // sort, so equal keys keep their order).
    template <class Range>
    static auto Shuffle(const Range& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        std::vector<std::pair<float, T>> keyed;
        for (const auto& e : sequence) keyed.emplace_back(engine::Random::Value(), e);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(keyed.size());
        for (auto& k : keyed) out.push_back(std::move(k.second));
        return out;
    }

    // An element picked with a chance proportional to its weight. The draw is
    // its own clock-seeded generator's, not the engine's: a seeded run does
    // not pick the same. nullopt for an empty sequence.
    template <class Range, class Weight>
    static auto GetRandomElementByWeight(const Range& sequence, Weight weightSelector)
        -> std::optional<std::decay_t<decltype(*std::begin(sequence))>> {
        std::mt19937_64 generator(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
        return PickByWeight(sequence, weightSelector, std::uniform_real_distribution<double>(0.0, 1.0)(generator));
    }

    // The weighted pick for a given r in [0, 1): walking in order with a
    // running sum of the weights, the first element for which
    // total * r <= running sum (so a weight-0 element at the start is chosen
    // when r is 0, and one after it never).
    template <class Range, class Weight>
    static auto PickByWeight(const Range& sequence, Weight weightSelector, double r)
        -> std::optional<std::decay_t<decltype(*std::begin(sequence))>> {
        float total = 0.f;
        for (const auto& e : sequence) total += static_cast<float>(weightSelector(e));
        float running = 0.f;
        for (const auto& e : sequence) {
            running += static_cast<float>(weightSelector(e));
            if (total * r <= running) return e;
        }
        return std::nullopt;
    }
};

}  // namespace framework

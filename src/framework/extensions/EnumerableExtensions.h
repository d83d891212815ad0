#pragma once
// Sequence operations the game uses.

#include <algorithm>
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
};

}  // namespace framework

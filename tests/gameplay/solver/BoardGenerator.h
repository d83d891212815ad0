#pragma once
// Deterministic random boards for tests and the benchmark: `colors` colours of
// four layers each, shuffled over `colors` full bottles, plus `empties` empty
// bottles. Uses only std::mt19937's raw output, which is the same everywhere.

#include "gameplay/solver/SolverHelper.h"

#include <random>
#include <utility>
#include <vector>

namespace gameplay::testing {

inline Grid RandomBoard(std::mt19937& rng, int colors, int empties = 2) {
    std::vector<int> layers;
    for (int c = 1; c <= colors; ++c)
        for (int k = 0; k < kMaxColorsInBottle; ++k) layers.push_back(c);
    for (size_t i = layers.size(); i > 1; --i) std::swap(layers[i - 1], layers[rng() % i]);
    Grid g(static_cast<size_t>(colors + empties), LayerArray{});
    for (size_t i = 0; i < layers.size(); ++i) g[i / kMaxColorsInBottle][i % kMaxColorsInBottle] = layers[i];
    return g;
}

// A board with no solution and a large space to search: one layer of colour
// 1 is turned into colour 2, so no bottle of colour 1 can ever be completed.
inline Grid EndlessBoard(std::mt19937& rng, int colors = 10, int empties = 2) {
    Grid g = RandomBoard(rng, colors, empties);
    for (auto& b : g)
        for (int& v : b)
            if (v == 1) {
                v = 2;
                return g;
            }
    return g;
}

}  // namespace gameplay::testing

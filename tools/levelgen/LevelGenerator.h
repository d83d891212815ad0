#pragma once
// Draws the levels of the set: how many colours and bottles a level has, and
// which of several solvable candidate boards it gets, so that difficulty
// climbs with the level in a gentle saw-tooth.
//
// Each level depends only on the set's seed and its own number, so the set
// is the same whatever the order or the number of threads that build it.

#include <cstdint>

#include "BoardSearch.h"
#include "gameplay/level/LevelModel.h"

namespace levelgen {

struct LevelShape {
    int colors = 0;
    int emptyBottles = 0;
    // Where the level stands in its saw-tooth cycle: 0 easiest .. 1 hardest.
    double phase = 0;
};

struct GeneratedLevel {
    int level = 0;
    LevelShape shape;
    gameplay::LevelModel model;  // level-data orientation, ready to write
    SearchResult search;
    int candidatesDrawn = 0;     // boards drawn, rejected ones included
    bool ok = false;             // false: no provable board within the draw budget
};

class LevelGenerator {
public:
    static constexpr int LEVELS = 3000;
    static constexpr int CANDIDATES = 5;
    static constexpr int MAX_DRAWS = 400;

    LevelGenerator(std::uint64_t seed, SearchLimits limits) : data{seed, limits} {}

    static LevelShape ShapeOf(int level);
    GeneratedLevel Generate(int level) const;

private:
    struct Data {
        std::uint64_t seed;
        SearchLimits limits;
    } data;
};

}  // namespace levelgen

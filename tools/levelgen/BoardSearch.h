#pragma once
// Exhaustive and bounded searches over boards under the game's pour rule
// (gameplay/bottle/BottleRules.h), used by the level-set builder to prove
// every level solvable and to measure how hard it is.
//
// Positions are compared canonically: the board as a multiset of bottles,
// since two boards that differ only in the order of their bottles play the
// same. Every limit is a count, never a clock, so results are the same on
// every machine and with any number of threads.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gameplay/bottle/BottleRules.h"

namespace levelgen {

struct SearchLimits {
    // Positions the proving depth-first search may enter before giving up.
    std::size_t dfsNodes = 200000;
    // Positions the breadth-first search for the fewest moves may keep.
    std::size_t bfsStates = 6000;
    // A depth-first path longer than this is abandoned (a wandering path,
    // never the only way: solutions are far shorter).
    int maxDepth = 400;
};

struct SearchResult {
    // A solution was found: the level is proven solvable.
    bool solved = false;
    // The breadth-first search ran out of positions without a solution: the
    // level is proven unsolvable.
    bool provenUnsolvable = false;
    // Positions the depth-first search entered until it found its solution
    // (or gave up): the level's search size.
    std::size_t dfsNodes = 0;
    // Length of the depth-first solution (an upper bound on the fewest moves).
    int solutionMoves = 0;
    // Fewest moves; exact when minMovesExact, else a lower bound (the depth
    // the breadth-first search had completed when it reached its limit).
    int minMoves = 0;
    bool minMovesExact = false;
    std::size_t bfsStates = 0;
};

// Board in the rules' orientation (index 0 the bottom), at most 14 bottles,
// colours 0..15, no hidden layers.
SearchResult ProveSolvable(const gameplay::Board& board, const SearchLimits& limits);
// ProveSolvable plus the breadth-first search for the fewest moves.
SearchResult Analyse(const gameplay::Board& board, const SearchLimits& limits);

}  // namespace levelgen

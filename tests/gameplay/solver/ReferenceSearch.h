#pragma once
// The solver's search in its plain form, kept for proof: grids as vectors,
// every validity test on a full copy of the grid, the colour scores computed
// afresh at every position, a std::function test per node. The fast search
// (gameplay/solver/SolverSearch.h) must give every board the same solution
// and enter the same number of positions; the tests and the benchmark compare
// the two. Not used by game code.
//
// Two visited collections answer the same question: ListVisited scans every
// stored position by unordered matching (obviously right, quadratic), and
// SortedKeyVisited hashes a canonical key of sorted bottle encodings (fast
// enough for whole level sets); a test checks that they agree.

#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/Move.h"
#include "gameplay/solver/PriorityQueue.h"
#include "gameplay/solver/SolverHelper.h"
#include "gameplay/solver/SolverSearch.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

namespace gameplay::testing {

class ListVisited {
public:
    void Add(const Grid& grid) { positions_.push_back(grid); }
    bool Contains(const Grid& grid) const {
        for (const Grid& p : positions_)
            if (SolverHelper::IsSamePosition(grid, p)) return true;
        return false;
    }
    size_t Size() const { return positions_.size(); }

private:
    std::vector<Grid> positions_;
};

class SortedKeyVisited {
public:
    void Add(const Grid& grid) { keys_.insert(Key(grid)); }
    bool Contains(const Grid& grid) const { return keys_.count(Key(grid)) != 0; }
    size_t Size() const { return keys_.size(); }

private:
    // One character per bottle (four slots of -1..14 as nibbles), sorted.
    static std::u16string Key(const Grid& grid) {
        std::u16string key(grid.size(), u'\0');
        for (size_t i = 0; i < grid.size(); ++i) {
            const LayerArray& b = grid[i];
            key[i] = static_cast<char16_t>(((b[0] + 1) << 12) | ((b[1] + 1) << 8) | ((b[2] + 1) << 4) | (b[3] + 1));
        }
        std::sort(key.begin(), key.end());
        return key;
    }
    std::unordered_set<std::u16string> keys_;
};

struct ReferenceOptions {
    // Checked on entering every node; when it holds the node answers false.
    std::function<bool()> stopped;
    // Checked once per node; when it holds the search answers at once with the
    // current path (TimedOut).
    std::function<bool()> timeUp;
    // Restricted root: the given queue replaces the root's own listing, and
    // every node lists its child's moves before the child enters `visited`.
    const PriorityQueue<Move>* rootQueue = nullptr;
    long long* nodes = nullptr;
};

// A pour from i to j of `grid` is valid when all of these pass, in order:
// i != j; the source is not empty; the target is empty or shows the source's
// top colour; the target has room; the source is not filled; not (the source
// holds one colour and the target is empty); and the resulting position is not
// in `visited`.
template <class Visited>
bool ReferenceValidMove(int i, int j, const Grid& grid, Visited& visited, Grid& scratch) {
    if (i == j) return false;
    const int sourceTop = SolverHelper::GetTopColor(i, grid);
    if (sourceTop == kEmptyColor) return false;
    const int targetTop = SolverHelper::GetTopColor(j, grid);
    if (targetTop != kEmptyColor && targetTop != sourceTop) return false;
    if (SolverHelper::GetTopIndex(j, grid) == kMaxColorsInBottle - 1) return false;
    if (SolverHelper::IsBottleFilled(i, grid)) return false;
    if (SolverHelper::CountDifferentColors(i, grid) == 1 && grid[j][0] == kEmptyColor) return false;
    scratch = grid;
    SolverHelper::SetMove(i, j, scratch);
    return !visited.Contains(scratch);
}

// Every valid pour (i outer, j inner) enqueued with its priority.
template <class Visited>
PriorityQueue<Move> ReferenceMoves(const Grid& grid, Visited& visited, const Heuristic& heuristic) {
    PriorityQueue<Move> queue;
    const ColorScores scores = heuristic.CalculateColorHeuristic(grid);
    const int n = static_cast<int>(grid.size());
    Grid scratch;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (ReferenceValidMove(i, j, grid, visited, scratch))
                queue.Enqueue(Move(i, j, heuristic.GetMovePriority(i, j, grid, scores)));
    return queue;
}

// Searches `root`; the outcomes and the solution's order as RunSearch.
template <class Visited>
SearchOutcome ReferenceSearch(const Grid& root, const Heuristic& heuristic, Visited& visited,
                              std::vector<Move>& solution, const ReferenceOptions& options = {}) {
    struct Frame {
        Grid grid;
        PriorityQueue<Move> queue;
        Move current;  // the move being explored below this node
    };
    solution.clear();
    std::vector<Frame> stack;
    const bool selected = options.rootQueue != nullptr;

    enum class Entry { False, Entered, TimedOut };
    // A node's steps up to its move loop.
    auto enter = [&](Grid grid, PriorityQueue<Move> given) -> Entry {
        if (options.stopped && options.stopped()) return Entry::False;
        visited.Add(grid);
        if (options.nodes) ++*options.nodes;
        if (!selected) given = ReferenceMoves(grid, visited, heuristic);
        if (options.timeUp && options.timeUp()) return Entry::TimedOut;
        stack.push_back(Frame{std::move(grid), std::move(given), Move()});
        return Entry::Entered;
    };
    auto unwind = [&](size_t fromFrame) {
        for (size_t k = fromFrame + 1; k-- > 0;) solution.emplace_back(stack[k].current.Bottle1, stack[k].current.Bottle2);
    };

    const Entry rootEntry = enter(root, selected ? *options.rootQueue : PriorityQueue<Move>());
    if (rootEntry == Entry::False) return SearchOutcome::Unsolvable;
    if (rootEntry == Entry::TimedOut) return SearchOutcome::TimedOut;

    static const std::vector<Move> kNoPreviousMoves;
    while (!stack.empty()) {
        const size_t top = stack.size() - 1;
        if (stack[top].queue.Empty()) {
            stack.pop_back();
            continue;
        }
        const Move m = stack[top].queue.Dequeue();
        const std::vector<Move>& previous = top == 0 ? kNoPreviousMoves : stack[top - 1].queue.GetDataAsList();
        bool reversed = false;
        for (const Move& p : previous)
            if (p.IsReverseOf(m)) {
                reversed = true;
                break;
            }
        if (reversed) continue;

        Grid next = stack[top].grid;
        SolverHelper::SetMove(m.Bottle1, m.Bottle2, next);
        stack[top].current = m;
        if (SolverHelper::IsCompleted(next)) {
            unwind(top);
            return SearchOutcome::Solved;
        }
        PriorityQueue<Move> childQueue;
        if (selected) childQueue = ReferenceMoves(next, visited, heuristic);
        const Entry e = enter(std::move(next), std::move(childQueue));
        if (e == Entry::TimedOut) {
            unwind(top);
            return SearchOutcome::TimedOut;
        }
    }
    return SearchOutcome::Unsolvable;
}

}  // namespace gameplay::testing

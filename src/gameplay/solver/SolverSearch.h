#pragma once
// The depth-first search over grids. Written once as a template over the
// visited collection (anything with Add(grid) and Contains(grid), answering
// unordered equality) so the search order is one piece of code whatever the
// collection. The search keeps its path on an explicit stack, so a long path
// cannot overflow the thread's stack.

#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/Move.h"
#include "gameplay/solver/PriorityQueue.h"
#include "gameplay/solver/SolverHelper.h"

#include <functional>
#include <vector>

namespace gameplay {

enum class SearchOutcome {
    Unsolvable,  // no completed position reached (or the search was stopped)
    Solved,      // the solution leads to a completed grid
    TimedOut,    // cut at the time limit; the solution holds the path so far
};

struct SearchOptions {
    // Checked on entering every node; when it holds the node answers false.
    std::function<bool()> stopped;
    // Checked once per node; when it holds the search answers at once with the
    // current path (TimedOut).
    std::function<bool()> timeUp;
    // Restricted root: the given queue replaces the root's own listing, and
    // every node lists its child's moves before the child enters `visited`.
    const PriorityQueue<Move>* rootQueue = nullptr;
    // Positions entered (for the benchmark's figures).
    long long* nodes = nullptr;
};

// A pour from i to j of `grid` is valid when all of these pass, in order:
// i != j; the source is not empty; the target is empty or shows the source's
// top colour; the target has room; the source is not filled; not (the source
// holds one colour and the target is empty); and the resulting position is not
// in `visited`.
template <class Visited>
bool IsValidMove(int i, int j, const Grid& grid, Visited& visited, Grid& scratch) {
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
PriorityQueue<Move> GetAvailableMoves(const Grid& grid, Visited& visited, const Heuristic& heuristic) {
    PriorityQueue<Move> queue;
    const ColorScores scores = heuristic.CalculateColorHeuristic(grid);
    const int n = static_cast<int>(grid.size());
    Grid scratch;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (IsValidMove(i, j, grid, visited, scratch))
                queue.Enqueue(Move(i, j, heuristic.GetMovePriority(i, j, grid, scores)));
    return queue;
}

// Searches `root`. On Solved or TimedOut, `solution` (cleared first) holds the
// path in reverse play order: its last element is the first pour to play.
// A grid with no valid move, a completed one included, is Unsolvable.
template <class Visited>
SearchOutcome RunSearch(const Grid& root, const Heuristic& heuristic, Visited& visited, std::vector<Move>& solution,
                        const SearchOptions& options = {}) {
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
        if (!selected) given = GetAvailableMoves(grid, visited, heuristic);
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
        if (selected) childQueue = GetAvailableMoves(next, visited, heuristic);
        const Entry e = enter(std::move(next), std::move(childQueue));
        if (e == Entry::TimedOut) {
            unwind(top);
            return SearchOutcome::TimedOut;
        }
    }
    return SearchOutcome::Unsolvable;
}

// Removes a pour whose next pour on the same bottles is its exact reverse
// (the reverse stays). One pass, from the first-played move on.
void TrimReversedMoves(std::vector<Move>& reversePlayOrder);
// Merges A->B with a later B->C into A->C when no pour between them touches
// A, B or C; repeated until nothing merges.
void TrimUselessMoves(std::vector<Move>& reversePlayOrder);
// Both passes, kept only when the trimmed solution still replays from `start`
// to a completed grid; otherwise the solution is left as found. Returns
// whether the trimmed form was kept.
bool TrimMoves(const Grid& start, std::vector<Move>& reversePlayOrder);

}  // namespace gameplay

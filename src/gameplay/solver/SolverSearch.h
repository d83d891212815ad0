#pragma once
// The depth-first search over grids, written once as a template over the
// visited collection (BasicVisitedPositions with some bottle hash) so the
// order of the search lives in one place.
//
// The search order is fixed by the game's rules for the solver: the validity
// tests, the heap's sift rules, the move priorities and the visited test
// decide which solution a board gets and how many positions the search
// enters. This implementation keeps all of those and changes only how
// positions are held: packed bottles in a fixed-size position updated by
// each pour (PackedPosition), a hash of the bottles as a multiset updated by
// the two bottles a pour changes, colour scores updated rather than
// recomputed, the move queues of the whole path in one reused array, the
// path on an explicit stack (a long path cannot overflow the thread's
// stack), and plain flags where a test per node is needed. Nothing is
// allocated per position once the arrays have grown to the search's depth.
// The plain form of the same search is kept in the tests, which check that
// both give every board the same solution and the same count of positions.

#include "gameplay/solver/BottleCode.h"
#include "gameplay/solver/Heuristic.h"
#include "gameplay/solver/Move.h"
#include "gameplay/solver/PackedPosition.h"
#include "gameplay/solver/PriorityQueue.h"
#include "gameplay/solver/SolverHelper.h"
#include "gameplay/solver/VisitedPositions.h"

#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace gameplay {

enum class SearchOutcome {
    Unsolvable,  // no completed position reached (or the search was stopped)
    Solved,      // the solution leads to a completed grid
    TimedOut,    // cut at the time limit; the solution holds the path so far
};

struct SearchOptions {
    using Clock = std::chrono::steady_clock;

    // When either is set on entering a node, the node answers false.
    const std::atomic<bool>* stopped = nullptr;
    const std::atomic<bool>* cancelled = nullptr;
    // The time limit, tested once per node: when `timed`, `limitArmed` is
    // null or set, and more than `limitSeconds` have passed since `start`,
    // the search answers at once with the current path (TimedOut).
    bool timed = false;
    const std::atomic<bool>* limitArmed = nullptr;
    Clock::time_point start{};
    double limitSeconds = 0;
    // Restricted root: the given queue replaces the root's own listing, and
    // every node lists its child's moves before the child enters `visited`.
    const PriorityQueue<Move>* rootQueue = nullptr;
    // Positions entered (for the benchmark's figures).
    long long* nodes = nullptr;
};

namespace search_detail {

// A queued pour: the priority and the two bottles, small enough that the
// heap's swaps stay cheap. Ordered by priority alone, like Move.
struct QueuedMove {
    int Priority;
    std::uint8_t Bottle1, Bottle2;
};
inline bool operator<(const QueuedMove& a, const QueuedMove& b) { return a.Priority < b.Priority; }

// The most pours one position can offer.
inline constexpr int kMaxMovesPerPosition = kMaxGridBottles * (kMaxGridBottles - 1);

// The queue holds the exact reverse of `m` (the parent's untried pours,
// against which each pour of a node is checked).
inline bool HoldsReverse(const QueuedMove* queue, std::uint32_t size, QueuedMove m) {
    for (std::uint32_t k = 0; k < size; ++k)
        if (queue[k].Bottle1 == m.Bottle2 && queue[k].Bottle2 == m.Bottle1) return true;
    return false;
}

// Lists the valid pours of `p` (source outer, target inner, both ascending)
// into the heap `out`, which must have room for kMaxMovesPerPosition, and
// returns how many. The validity tests, in the rules' terms: source and
// target differ; the source is not empty; the target is empty or shows the
// source's top colour; the target has room; the source is not filled; not
// (the source holds one colour and the target is empty); the resulting
// position is not in `visited`. All but the last are bitmask tests here.
template <class Visited>
int ListMoves(const PackedPosition& p, std::uint64_t hash, const Visited& visited, const HeuristicAdjustment& weights,
              QueuedMove* out) {
    using Mask = PackedPosition::Mask;
    int count = 0;
    // The targets of every source first, without a branch, so that the
    // loop below visits only the few sources that have one.
    const unsigned empty = p.Empty(), room = p.WithRoom(), oneColor = p.OneColor();
    std::array<Mask, kMaxGridBottles> targetsOf;
    Mask withTargets = 0;
    for (Mask sources = p.CanPour(); sources; sources &= static_cast<Mask>(sources - 1)) {
        const int i = std::countr_zero(sources);
        const unsigned self = 1u << i;
        const unsigned intoEmpty = (oneColor & self) ? 0u : empty;
        const auto targets = static_cast<Mask>(((p.TopIs(p.Top(i)) & room) | intoEmpty) & ~self);
        targetsOf[i] = targets;
        withTargets |= static_cast<Mask>(targets ? self : 0u);
    }
    for (; withTargets; withTargets &= static_cast<Mask>(withTargets - 1)) {
        const int i = std::countr_zero(withTargets);
        Mask targets = targetsOf[i];
        const BottleCode::Code source = p.CodeOf(i);
        const std::uint64_t withoutSource = hash - Visited::Term(source);
        bool scored = false;
        int sourceScore = 0;
        for (; targets; targets &= static_cast<Mask>(targets - 1)) {
            const int j = std::countr_zero(targets);
            const BottleCode::Code target = p.CodeOf(j);
            const BottleCode::Poured poured = p.Poured(i, j);
            const std::uint64_t childHash =
                withoutSource - Visited::Term(target) + Visited::Term(poured.source) + Visited::Term(poured.target);
            const bool seen = visited.Contains(childHash, [&] {
                PositionKey key = p.Key();
                key.Set(i, poured.source);
                key.Set(j, poured.target);
                return key;
            });
            if (seen) continue;
            if (!scored) {
                sourceScore = p.SourceScore(i, weights);
                scored = true;
            }
            const int priority = sourceScore + p.SplitTerm(i, j, weights) + p.TargetTerm(j, weights);
            out[count] = QueuedMove{priority, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(j)};
            PriorityQueue<QueuedMove>::SiftUp(out, static_cast<size_t>(count));
            ++count;
        }
    }
    return count;
}

}  // namespace search_detail

// Every valid pour of `grid` (source outer, target inner) enqueued with its
// priority; empty for a grid the solver refuses (SolverHelper::IsWellFormed).
template <class Visited>
PriorityQueue<Move> GetAvailableMoves(const Grid& grid, const Visited& visited, const Heuristic& heuristic) {
    using namespace search_detail;
    if (!SolverHelper::IsWellFormed(grid)) return {};
    const HeuristicAdjustment weights = heuristic.Adjustment();
    const PackedPosition p(grid, weights);
    std::array<QueuedMove, kMaxMovesPerPosition> heap;
    const int count = ListMoves(p, Visited::HashOf(p.Codes(), p.Size()), visited, weights, heap.data());
    std::vector<Move> storage;
    storage.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) storage.emplace_back(heap[k].Bottle1, heap[k].Bottle2, heap[k].Priority);
    return PriorityQueue<Move>(std::move(storage));
}

// Searches `root`. On Solved or TimedOut, `solution` (cleared first) holds the
// path in reverse play order: its last element is the first pour to play.
// A grid with no valid move, a completed one included, is Unsolvable, and so
// is a grid the solver refuses (SolverHelper::IsWellFormed).
template <class Visited>
SearchOutcome RunSearch(const Grid& root, const Heuristic& heuristic, Visited& visited, std::vector<Move>& solution,
                        const SearchOptions& options = {}) {
    using namespace search_detail;
    solution.clear();
    if (!SolverHelper::IsWellFormed(root)) return SearchOutcome::Unsolvable;
    const HeuristicAdjustment weights = heuristic.Adjustment();
    const bool selected = options.rootQueue != nullptr;

    struct Frame {
        PackedPosition position;
        std::uint64_t hash = 0;
        // The node's queue: arena[begin, begin + size).
        std::uint32_t begin = 0, size = 0;
        std::uint8_t from = 0, to = 0;  // the move being explored below this node
    };
    // Frames are only ever copied from their parent, never built empty; the
    // reserve covers the depth of most searches.
    std::vector<Frame> frames;
    frames.reserve(128);
    // The queues of the path, each just past its parent's; left uninitialised
    // (every element is written before it is read).
    size_t arenaSize = 4 * kMaxMovesPerPosition;
    auto arena = std::make_unique_for_overwrite<QueuedMove[]>(arenaSize);
    int depth = -1;  // index of the deepest entered frame

    auto stopped = [&] {
        return (options.stopped && options.stopped->load(std::memory_order_relaxed)) ||
               (options.cancelled && options.cancelled->load(std::memory_order_relaxed));
    };
    auto timeUp = [&] {
        if (!options.timed || (options.limitArmed && !options.limitArmed->load(std::memory_order_relaxed)))
            return false;
        return std::chrono::duration<double>(SearchOptions::Clock::now() - options.start).count() >
               options.limitSeconds;
    };
    // Lists the moves of frame k into the arena just past its parent's queue.
    auto list = [&](int k) {
        Frame& f = frames[k];
        f.begin = k == 0 ? 0 : frames[k - 1].begin + frames[k - 1].size;
        if (arenaSize < f.begin + static_cast<size_t>(kMaxMovesPerPosition)) {
            auto bigger = std::make_unique_for_overwrite<QueuedMove[]>(arenaSize * 2);
            std::copy(arena.get(), arena.get() + f.begin, bigger.get());
            arena = std::move(bigger);
            arenaSize *= 2;
        }
        f.size = static_cast<std::uint32_t>(
            ListMoves(f.position, f.hash, visited, weights, arena.get() + f.begin));
    };
    enum class Entry { False, Entered, TimedOut };
    // A node's steps up to its move loop, for the position prepared in frame
    // depth + 1 (its queue already listed there in the restricted search).
    auto enter = [&]() -> Entry {
        if (stopped()) return Entry::False;
        const int k = depth + 1;
        visited.Insert(frames[k].position.Key(), frames[k].hash);
        if (options.nodes) ++*options.nodes;
        if (!selected) list(k);
        if (timeUp()) return Entry::TimedOut;
        depth = k;
        return Entry::Entered;
    };
    auto unwind = [&](int fromFrame) {
        for (int k = fromFrame; k >= 0; --k) solution.emplace_back(frames[k].from, frames[k].to);
    };

    frames.push_back(Frame{PackedPosition(root, weights), 0, 0, 0, 0, 0});
    frames[0].hash = Visited::HashOf(frames[0].position.Codes(), frames[0].position.Size());
    if (selected) {
        const std::vector<Move>& given = options.rootQueue->GetDataAsList();
        for (size_t k = 0; k < given.size(); ++k) {
            const Move& m = given[k];
            arena[k] = QueuedMove{m.Priority, static_cast<std::uint8_t>(m.Bottle1), static_cast<std::uint8_t>(m.Bottle2)};
        }
        frames[0].size = static_cast<std::uint32_t>(given.size());
    }
    const Entry rootEntry = enter();
    if (rootEntry == Entry::False) return SearchOutcome::Unsolvable;
    if (rootEntry == Entry::TimedOut) return SearchOutcome::TimedOut;

    while (depth >= 0) {
        Frame& f = frames[depth];
        if (f.size == 0) {
            --depth;
            continue;
        }
        QueuedMove* queue = arena.get() + f.begin;
        const QueuedMove m = queue[0];
        if (--f.size > 0) queue[0] = queue[f.size];
        PriorityQueue<QueuedMove>::SiftDown(queue, f.size);
        // Skip a pour whose exact reverse the parent still has queued.
        if (depth > 0 && HoldsReverse(arena.get() + frames[depth - 1].begin, frames[depth - 1].size, m)) continue;

        f.from = m.Bottle1;
        f.to = m.Bottle2;
        if (frames.size() < static_cast<size_t>(depth) + 2)
            frames.push_back(frames[depth]);
        else
            frames[depth + 1].position = frames[depth].position;
        const Frame& parent = frames[depth];
        Frame& child = frames[depth + 1];
        const BottleCode::Code source = parent.position.CodeOf(m.Bottle1), target = parent.position.CodeOf(m.Bottle2);
        const BottleCode::Poured poured = parent.position.Poured(m.Bottle1, m.Bottle2);
        child.position.Pour(m.Bottle1, m.Bottle2, poured, weights);
        if (child.position.IsCompleted()) {
            unwind(depth);
            return SearchOutcome::Solved;
        }
        child.hash = parent.hash - Visited::Term(source) - Visited::Term(target) + Visited::Term(poured.source) +
                     Visited::Term(poured.target);
        if (selected) list(depth + 1);
        const int at = depth;
        const Entry e = enter();
        if (e == Entry::TimedOut) {
            unwind(at);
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

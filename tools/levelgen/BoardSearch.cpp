#include "BoardSearch.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "gameplay/solver/BottleCode.h"
#include "gameplay/solver/PositionKey.h"
#include "gameplay/solver/VisitedPositions.h"

namespace levelgen {

namespace {

using gameplay::Board;
using gameplay::BottleLayers;

constexpr int kMaxBottles = 14;

// Bottles and positions in the solver's packed forms: one bottle as four
// nibbles, a position's canonical key, and the open-addressing set of keys.
using Code = gameplay::BottleCode::Code;

Code Encode(const BottleLayers& b) { return gameplay::BottleCode::Encode(b.shown); }
BottleLayers Decode(Code c) { return BottleLayers::FromColors(gameplay::BottleCode::Decode(c)); }

// True when the position was not in the set.
bool Insert(gameplay::VisitedPositions& set, const Code* codes, int n) {
    gameplay::PositionKey::Codes all{};
    std::copy(codes, codes + n, all.begin());
    return set.Insert(gameplay::PositionKey(all, n), gameplay::VisitedPositions::HashOf(codes, n));
}

// Per-thread memo of the rules' answers by bottle code. The search asks the
// same few thousand bottles the same questions millions of times; the answer
// always comes from BottleRules, computed once and then looked up.
class RuleMemo {
public:
    struct Pour {
        bool allowed;
        Code source, target;  // after the pour
        int score;
    };

    bool Filled(Code c) {
        std::int8_t& f = filled[c];
        if (f < 0) f = gameplay::IsFilled(Decode(c)) ? 1 : 0;
        return f == 1;
    }

    // The pour from a bottle `s` into a bottle `t`. The score orders the
    // depth-first search like a sensible player: finish a bottle, stack on a
    // matching colour, move whole runs, keep empty bottles for last.
    Pour Lookup(Code s, Code t) {
        const std::uint32_t key = (static_cast<std::uint32_t>(s) << 16) | t;
        Entry& e = pours[Mix(key) & (pours.size() - 1)];
        if (e.key != key) {
            e.key = key;
            e.pour = Compute(s, t);
        }
        return e.pour;
    }

private:
    struct Entry {
        std::uint32_t key = 0xFFFFFFFFu;  // no bottle code has all nibbles 15
        Pour pour{};
    };

    static std::uint32_t Mix(std::uint32_t k) {
        k ^= k >> 16;
        k *= 0x7FEB352Du;
        k ^= k >> 15;
        return k;
    }

    static Pour Compute(Code s, Code t) {
        const BottleLayers before = Decode(s), into = Decode(t);
        if (!gameplay::CanPour(before, into)) return {};
        const int run = gameplay::TopRun(before);
        // A bottle of one colour poured into an empty one only swaps places.
        if (run == gameplay::LayerCount(before) && gameplay::IsEmpty(into)) return {};
        BottleLayers source = before, target = into;
        const int moved = gameplay::Pour(source, target);
        if (moved == 0) return {};
        int score = 0;
        if (gameplay::IsFull(target)) score += 40;
        if (!gameplay::IsEmpty(into)) score += 20;
        if (moved == run) score += 8;
        if (gameplay::IsEmpty(source)) score += 4;
        else if (gameplay::TopRun(source) == gameplay::LayerCount(source)) score += 2;
        return {true, Encode(source), Encode(target), score};
    }

    std::vector<std::int8_t> filled = std::vector<std::int8_t>(1u << 16, -1);
    std::vector<Entry> pours = std::vector<Entry>(1u << 17);
};

RuleMemo& Memo() {
    thread_local RuleMemo memo;
    return memo;
}

bool Solved(const Code* codes, int n) {
    RuleMemo& memo = Memo();
    for (int i = 0; i < n; ++i)
        if (!memo.Filled(codes[i])) return false;
    return true;
}

struct Child {
    std::array<Code, kMaxBottles> codes;
    int score;
};

// Every pour the rule allows, each as the board it leads to, best first.
void Expand(const Code* codes, int n, std::vector<Child>& out) {
    out.clear();
    RuleMemo& memo = Memo();
    for (int i = 0; i < n; ++i) {
        if (codes[i] == 0) continue;
        for (int j = 0; j < n; ++j) {
            if (i == j) continue;
            const RuleMemo::Pour p = memo.Lookup(codes[i], codes[j]);
            if (!p.allowed) continue;
            Child c;
            std::copy(codes, codes + n, c.codes.begin());
            c.codes[i] = p.source;
            c.codes[j] = p.target;
            c.score = p.score;
            out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Child& a, const Child& b) { return a.score > b.score; });
}

struct Dfs {
    int n;
    const SearchLimits& limits;
    gameplay::VisitedPositions visited;
    std::size_t nodes = 0;
    int pathLength = 0;

    // True when a solved board is reachable from `codes` within the limits.
    bool Search(const Code* codes, int depth) {
        if (nodes >= limits.dfsNodes || depth >= limits.maxDepth) return false;
        ++nodes;
        std::vector<Child> children;
        Expand(codes, n, children);
        for (const Child& c : children) {
            if (!Insert(visited, c.codes.data(), n)) continue;
            if (Solved(c.codes.data(), n) || Search(c.codes.data(), depth + 1)) {
                ++pathLength;
                return true;
            }
            if (nodes >= limits.dfsNodes) return false;
        }
        return false;
    }
};

void Bfs(const Code* start, int n, const SearchLimits& limits, SearchResult& result) {
    gameplay::VisitedPositions seen;
    Insert(seen, start, n);
    std::vector<Code> frontier(start, start + n), next;
    std::vector<Child> children;
    for (int depth = 0; !frontier.empty(); ++depth) {
        next.clear();
        for (std::size_t at = 0; at < frontier.size(); at += static_cast<std::size_t>(n)) {
            Expand(frontier.data() + at, n, children);
            for (const Child& c : children) {
                if (!Insert(seen, c.codes.data(), n)) continue;
                if (Solved(c.codes.data(), n)) {
                    result.minMoves = depth + 1;
                    result.minMovesExact = true;
                    result.bfsStates = seen.Size();
                    return;
                }
                next.insert(next.end(), c.codes.begin(), c.codes.begin() + n);
            }
            if (seen.Size() > limits.bfsStates) {
                // Every board of `depth` moves or fewer is unsolved; deeper ones unknown.
                result.minMoves = depth + 1;
                result.bfsStates = seen.Size();
                return;
            }
        }
        frontier.swap(next);
    }
    result.provenUnsolvable = true;
    result.bfsStates = seen.Size();
}

}  // namespace

SearchResult ProveSolvable(const Board& board, const SearchLimits& limits) {
    const int n = static_cast<int>(board.size());
    assert(n <= kMaxBottles);
    std::array<Code, kMaxBottles> codes{};
    for (int i = 0; i < n; ++i) codes[i] = Encode(board[i]);
    SearchResult result;
    if (Solved(codes.data(), n)) {
        result.solved = true;
        result.minMovesExact = true;
        return result;
    }
    Dfs dfs{n, limits, {}};
    Insert(dfs.visited, codes.data(), n);
    result.solved = dfs.Search(codes.data(), 0);
    result.dfsNodes = dfs.nodes;
    result.solutionMoves = result.solved ? dfs.pathLength : 0;
    return result;
}

SearchResult Analyse(const Board& board, const SearchLimits& limits) {
    SearchResult result = ProveSolvable(board, limits);
    if (result.solutionMoves == 0 && result.solved) return result;
    const int n = static_cast<int>(board.size());
    std::array<Code, kMaxBottles> codes{};
    for (int i = 0; i < n; ++i) codes[i] = Encode(board[i]);
    Bfs(codes.data(), n, limits, result);
    if (result.provenUnsolvable) result.solved = false;
    return result;
}

}  // namespace levelgen

#include "BoardSearch.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace levelgen {

namespace {

using gameplay::Board;
using gameplay::BottleLayers;

constexpr int kMaxBottles = 14;

// One bottle as four nibbles, slot 0 in the lowest.
using Code = std::uint16_t;
using Key = std::array<std::uint64_t, (kMaxBottles + 3) / 4>;

Code Encode(const BottleLayers& b) {
    Code c = 0;
    for (int i = 0; i < gameplay::kMaxColorsInBottle; ++i) c |= static_cast<Code>((b.shown[i] & 0xF) << (4 * i));
    return c;
}

BottleLayers Decode(Code c) {
    gameplay::LayerArray a{};
    for (int i = 0; i < gameplay::kMaxColorsInBottle; ++i) a[i] = (c >> (4 * i)) & 0xF;
    return BottleLayers::FromColors(a);
}

bool Same(const Key& a, const Key& b) {
    bool same = true;
    for (size_t i = 0; i < a.size(); ++i) same &= a[i] == b[i];
    return same;
}

bool IsFree(const Key& k) { return Same(k, Key{}); }

Key Canonical(const Code* codes, int n) {
    std::array<Code, kMaxBottles> sorted{};
    std::copy(codes, codes + n, sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + n);
    Key k{};
    for (int i = 0; i < n; ++i) k[i / 4] |= static_cast<std::uint64_t>(sorted[i]) << (16 * (i % 4));
    return k;
}

// Open-addressing set of keys; the all-zero key (a board of empty bottles,
// never searched) marks a free slot.
class KeySet {
public:
    KeySet() : slots(1024) {}
    // True when the key was not in the set.
    bool Insert(const Key& k) {
        if ((size + 1) * 2 > slots.size()) Grow();
        if (Place(slots, k)) {
            ++size;
            return true;
        }
        return false;
    }
    std::size_t Size() const { return size; }

private:
    static std::size_t Hash(const Key& k) {
        std::uint64_t h = 0x9E3779B97F4A7C15ull;
        for (std::uint64_t w : k) {
            h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
        }
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
    static bool Place(std::vector<Key>& table, const Key& k) {
        const std::size_t mask = table.size() - 1;
        for (std::size_t i = Hash(k) & mask;; i = (i + 1) & mask) {
            if (IsFree(table[i])) {
                table[i] = k;
                return true;
            }
            if (Same(table[i], k)) return false;
        }
    }
    void Grow() {
        std::vector<Key> bigger(slots.size() * 2);
        for (const Key& k : slots)
            if (!IsFree(k)) Place(bigger, k);
        slots.swap(bigger);
    }
    std::vector<Key> slots;
    std::size_t size = 0;
};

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
    KeySet visited;
    std::size_t nodes = 0;
    int pathLength = 0;

    // True when a solved board is reachable from `codes` within the limits.
    bool Search(const Code* codes, int depth) {
        if (nodes >= limits.dfsNodes || depth >= limits.maxDepth) return false;
        ++nodes;
        std::vector<Child> children;
        Expand(codes, n, children);
        for (const Child& c : children) {
            if (!visited.Insert(Canonical(c.codes.data(), n))) continue;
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
    KeySet seen;
    seen.Insert(Canonical(start, n));
    std::vector<Code> frontier(start, start + n), next;
    std::vector<Child> children;
    for (int depth = 0; !frontier.empty(); ++depth) {
        next.clear();
        for (std::size_t at = 0; at < frontier.size(); at += static_cast<std::size_t>(n)) {
            Expand(frontier.data() + at, n, children);
            for (const Child& c : children) {
                if (!seen.Insert(Canonical(c.codes.data(), n))) continue;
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
    dfs.visited.Insert(Canonical(codes.data(), n));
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

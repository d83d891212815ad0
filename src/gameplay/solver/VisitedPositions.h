#pragma once
// The positions a search has entered, compared as multisets of bottles.
//
// A position is stored as its key (PositionKey) together with a hash that is
// the sum of one term per bottle: bottle order does not change a sum, and a
// pour changes two bottles, so the search updates the hash by four terms
// instead of rehashing the whole grid. The hash only finds the slot; equality
// is always decided on the keys, so two positions whose hashes collide stay
// apart. `BottleHash` gives the term of one bottle code; tests swap in a
// colliding one.
//
// Open addressing with linear probing over a table of small slots (key index
// and a check word), kept at most a quarter full so that a miss ends after a
// probe or two; keys live in one array in insertion order. Nothing is
// allocated per position once the table has grown to the search's size.

#include "gameplay/solver/BottleCode.h"
#include "gameplay/solver/PositionKey.h"
#include "gameplay/solver/SolverHelper.h"

#include <cstdint>
#include <vector>

namespace gameplay {

// A well-mixed 64-bit term per bottle code (the SplitMix64 finaliser), so
// that sums of a few terms spread over the table's slots and their check
// words practically never meet unless the positions do.
struct MixedBottleHash {
    std::uint64_t operator()(BottleCode::Code code) const {
        std::uint64_t z = code + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
};

template <class BottleHash>
class BasicVisitedPositions {
public:
    static std::uint64_t Term(BottleCode::Code code) { return BottleHash{}(code); }
    static std::uint64_t HashOf(const BottleCode::Code* codes, int n) {
        std::uint64_t h = 0;
        for (int i = 0; i < n; ++i) h += Term(codes[i]);
        return h;
    }

    BasicVisitedPositions() : slots_(kInitialSlots) {
        // As many keys as the first table holds, so that a small search
        // grows nothing.
        keys_.reserve(kInitialSlots / 4);
        hashes_.reserve(kInitialSlots / 4);
    }

    // Stores the position; false when an equal one was stored already.
    // `hash` must be HashOf the key's codes.
    bool Insert(const PositionKey& key, std::uint64_t hash) {
        if ((keys_.size() + 1) * 4 > slots_.size()) Grow();
        const std::uint32_t check = CheckOf(hash);
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            Slot& s = slots_[at];
            if (s.index == 0) {
                keys_.push_back(key);
                hashes_.push_back(hash);
                s = Slot{static_cast<std::uint32_t>(keys_.size()), check};
                return true;
            }
            if (s.check == check && keys_[s.index - 1] == key) return false;
        }
    }

    // Some stored position equals the one with this hash. `makeKey()` gives
    // its key; it is called only when a stored position has a matching
    // check word, and at most once.
    template <class MakeKey>
    bool Contains(std::uint64_t hash, MakeKey&& makeKey) const {
        const std::uint32_t check = CheckOf(hash);
        std::size_t at = hash & Mask();
        for (;; at = (at + 1) & Mask()) {
            if (slots_[at].index == 0) return false;
            if (slots_[at].check == check) break;
        }
        const PositionKey key = makeKey();
        for (;; at = (at + 1) & Mask()) {
            const Slot& s = slots_[at];
            if (s.index == 0) return false;
            if (s.check == check && keys_[s.index - 1] == key) return true;
        }
    }

    // The grid forms, for callers holding grids. The grid must be well formed.
    void Add(const Grid& grid) {
        const PositionKey key = PositionKey::FromGrid(grid);
        Insert(key, HashOf(key.CodesInOrder().data(), key.Size()));
    }
    bool Contains(const Grid& grid) const {
        const PositionKey key = PositionKey::FromGrid(grid);
        return Contains(HashOf(key.CodesInOrder().data(), key.Size()), [&] { return key; });
    }

    std::size_t Size() const { return keys_.size(); }
    // Heap use, for the benchmark.
    std::size_t ApproximateBytes() const {
        return slots_.capacity() * sizeof(Slot) + keys_.capacity() * sizeof(PositionKey) +
               hashes_.capacity() * sizeof(std::uint64_t);
    }

private:
    static constexpr std::size_t kInitialSlots = 2048;

    struct Slot {
        std::uint32_t index = 0;  // 1 + index into keys_; 0 marks a free slot
        std::uint32_t check = 0;  // the hash's high half
    };

    static std::uint32_t CheckOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }
    std::size_t Mask() const { return slots_.size() - 1; }

    void Grow() {
        std::vector<Slot> bigger(slots_.size() * 2);
        const std::size_t mask = bigger.size() - 1;
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            std::size_t at = hashes_[k] & mask;
            while (bigger[at].index != 0) at = (at + 1) & mask;
            bigger[at] = Slot{static_cast<std::uint32_t>(k + 1), CheckOf(hashes_[k])};
        }
        slots_.swap(bigger);
    }

    std::vector<Slot> slots_;
    std::vector<PositionKey> keys_;
    std::vector<std::uint64_t> hashes_;
};

using VisitedPositions = BasicVisitedPositions<MixedBottleHash>;

}  // namespace gameplay

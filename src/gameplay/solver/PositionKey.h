#pragma once
// A position as the visited test compares it: its bottle codes in grid order
// and how many there are. Two keys are equal when their grids are equal as
// multisets of bottles (bottle order ignored). Most positions a search meets
// again come back in the same bottle order (the same pours in another order),
// so the codes are first compared as they stand and sorted copies only when
// that fails.

#include "gameplay/solver/BottleCode.h"
#include "gameplay/solver/SolverHelper.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace gameplay {

class PositionKey {
public:
    using Code = BottleCode::Code;
    using Codes = std::array<Code, kMaxGridBottles>;

    PositionKey() = default;
    // The first `n` of `codes`; the entries after them must be zero.
    PositionKey(const Codes& codes, int n) : codes_(codes), size_(static_cast<std::uint8_t>(n)) {}
    // Precondition: the grid is well formed (SolverHelper::IsWellFormed).
    static PositionKey FromGrid(const Grid& grid) {
        Codes codes{};
        for (size_t i = 0; i < grid.size(); ++i) codes[i] = BottleCode::Encode(grid[i]);
        return PositionKey(codes, static_cast<int>(grid.size()));
    }

    // The same position with one bottle changed.
    void Set(int bottle, Code code) { codes_[bottle] = code; }

    int Size() const { return size_; }
    const Codes& CodesInOrder() const { return codes_; }

    friend bool operator==(const PositionKey& a, const PositionKey& b) {
        if (a.size_ != b.size_) return false;
        if (SameWords(a.codes_, b.codes_)) return true;
        Codes x = a.codes_, y = b.codes_;
        std::sort(x.begin(), x.begin() + a.size_);
        std::sort(y.begin(), y.begin() + b.size_);
        return SameWords(x, y);
    }

private:
    static_assert(kMaxGridBottles * sizeof(Code) == 4 * sizeof(std::uint64_t));
    // The codes compared as four words (entries past the size are zero).
    static bool SameWords(const Codes& a, const Codes& b) {
        std::uint64_t x[4], y[4];
        std::memcpy(x, a.data(), sizeof x);
        std::memcpy(y, b.data(), sizeof y);
        return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) == 0;
    }

    Codes codes_{};
    std::uint8_t size_ = 0;
};

}  // namespace gameplay

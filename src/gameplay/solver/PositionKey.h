#pragma once
// The canonical form of a position for the visited test: its bottle codes
// sorted, so two grids have equal keys exactly when they are equal as
// multisets of bottles (bottle order ignored), together with the number of
// bottles. Entries past the grid's bottles hold the largest code, so they
// stay at the end of the sorted order and never count as smaller than a code.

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
    static constexpr Code kUnused = 0xFFFF;

    PositionKey() { codes_.fill(kUnused); }
    // The first `n` codes, in any order.
    static PositionKey FromCodes(const Code* codes, int n) {
        PositionKey key;
        std::copy(codes, codes + n, key.codes_.begin());
        std::sort(key.codes_.begin(), key.codes_.begin() + n);
        key.size_ = static_cast<std::uint8_t>(n);
        return key;
    }
    // Precondition: the grid is well formed (SolverHelper::IsWellFormed).
    static PositionKey FromGrid(const Grid& grid) {
        std::array<Code, kMaxGridBottles> codes{};
        for (size_t i = 0; i < grid.size(); ++i) codes[i] = BottleCode::Encode(grid[i]);
        return FromCodes(codes.data(), static_cast<int>(grid.size()));
    }

    // One bottle changed from `before` (which the key holds) to `after`. In
    // sorted order `before` stands at the count of smaller codes and `after`
    // belongs at the count of codes smaller than it; the codes between slide
    // by one.
    void Replace(Code before, Code after) {
        int from = 0, to = 0;
        for (int k = 0; k < kMaxGridBottles; ++k) {
            from += codes_[k] < before;
            to += codes_[k] < after;
        }
        if (after > before) {
            --to;  // `before` itself is smaller than `after` and leaves
            for (int k = from; k < to; ++k) codes_[k] = codes_[k + 1];
        } else {
            for (int k = from; k > to; --k) codes_[k] = codes_[k - 1];
        }
        codes_[to] = after;
    }

    int Size() const { return size_; }
    const std::array<Code, kMaxGridBottles>& Codes() const { return codes_; }

    // The codes compared as four words, then the sizes (a grid's bottles of
    // the largest code look like unused entries).
    friend bool operator==(const PositionKey& a, const PositionKey& b) {
        std::uint64_t x[4], y[4];
        std::memcpy(x, a.codes_.data(), sizeof x);
        std::memcpy(y, b.codes_.data(), sizeof y);
        return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) == 0 && a.size_ == b.size_;
    }

private:
    static_assert(kMaxGridBottles * sizeof(Code) == 4 * sizeof(std::uint64_t));

    std::array<Code, kMaxGridBottles> codes_;
    std::uint8_t size_ = 0;
};

}  // namespace gameplay

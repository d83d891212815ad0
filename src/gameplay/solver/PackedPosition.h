#pragma once
// A grid as the fast search holds it: a fixed-size array of bottle codes in
// grid order, plus what the validity tests and the move priority read, kept
// up to date as pours change two bottles at a time: each bottle's layer
// count, top colour and top run, bitmasks of the bottles by what they allow
// (empty, with room, able to pour, holding one colour, by top colour), and
// the colour scores. Plain data, copied from parent to child.

#include "gameplay/solver/BottleCode.h"
#include "gameplay/solver/ColorScoreTracker.h"
#include "gameplay/solver/HeuristicAdjustment.h"
#include "gameplay/solver/PositionKey.h"
#include "gameplay/solver/SolverHelper.h"

#include <array>
#include <cstdint>

namespace gameplay {

class PackedPosition {
public:
    using Code = BottleCode::Code;
    using Mask = std::uint16_t;

    PackedPosition() = default;
    // Precondition: SolverHelper::IsWellFormed(grid).
    PackedPosition(const Grid& grid, const HeuristicAdjustment& weights) : n_(static_cast<int>(grid.size())) {
        for (int b = 0; b < n_; ++b) {
            codes_[b] = BottleCode::Encode(grid[b]);
            Mark(b);
        }
        scores_.Reset(codes_.data(), n_, weights.positionPriority);
    }

    int Size() const { return n_; }
    Code CodeOf(int bottle) const { return codes_[bottle]; }
    const Code* Codes() const { return codes_.data(); }
    // The key of this position for the visited test.
    PositionKey Key() const { return PositionKey(codes_, n_); }
    // Every bottle filled: none can pour.
    bool IsCompleted() const { return canPour_ == 0; }

    int Count(int bottle) const { return count_[bottle]; }
    int Top(int bottle) const { return top_[bottle]; }
    int TopRun(int bottle) const { return run_[bottle]; }

    Mask Empty() const { return empty_; }
    Mask WithRoom() const { return withRoom_; }
    // Bottles that are neither empty nor filled.
    Mask CanPour() const { return canPour_; }
    // Bottles whose layers are all of one colour (empty ones excluded).
    Mask OneColor() const { return oneColor_; }
    // Bottles whose top layer is `nibble` (empty bottles are in Empty() only).
    Mask TopIs(int nibble) const { return topIs_[nibble]; }

    // The pour from `from` into `to` on this position (see BottleCode::Pour),
    // from the counts and runs held here.
    BottleCode::Poured Poured(int from, int to) const {
        const int moved = run_[from] < kMaxColorsInBottle - count_[to] ? run_[from] : kMaxColorsInBottle - count_[to];
        const auto rest = static_cast<Code>(codes_[from] & ((1u << (4 * (count_[from] - moved))) - 1u));
        const auto filled = static_cast<Code>(codes_[to] | (BottleCode::Repeat(top_[from], moved) << (4 * count_[to])));
        return {rest, filled};
    }

    // Applies a pour whose result, `poured`, was computed by Poured(from, to).
    void Pour(int from, int to, BottleCode::Poured poured, const HeuristicAdjustment& weights) {
        const Code beforeFrom = codes_[from], beforeTo = codes_[to];
        const int countFrom = count_[from], countTo = count_[to];
        Unmark(from);
        Unmark(to);
        codes_[from] = poured.source;
        codes_[to] = poured.target;
        Mark(from);
        Mark(to);
        scores_.Update(from, beforeFrom, countFrom, to, beforeTo, countTo, codes_.data(), count_.data(),
                       weights.positionPriority);
    }

    // The first part of the move priority: the source's colour scores, minus
    // firstBottleEmptiness per empty slot.
    int SourceScore(int bottle, const HeuristicAdjustment& weights) const {
        const Code c = codes_[bottle];
        const int count = count_[bottle];
        int sum = -weights.firstBottleEmptiness * (kMaxColorsInBottle - count);
        for (int s = 0; s < count; ++s) sum += scores_.Score(BottleCode::Slot(c, s));
        return sum;
    }
    // The target's part: hasSameColor off per layer of its top run,
    // hasOtherColor on per layer beneath it.
    int TargetTerm(int bottle, const HeuristicAdjustment& weights) const {
        return -weights.hasSameColor * run_[bottle] + weights.hasOtherColor * (count_[bottle] - run_[bottle]);
    }
    // splitColor when a full source's top run is longer than the target's room.
    int SplitTerm(int from, int to, const HeuristicAdjustment& weights) const {
        const bool split = count_[from] == kMaxColorsInBottle && run_[from] > kMaxColorsInBottle - count_[to];
        return split ? weights.splitColor : 0;
    }

private:
    static Mask If(bool on, Mask bit) { return static_cast<Mask>(-static_cast<int>(on) & bit); }

    void Mark(int b) {
        const Code c = codes_[b];
        const auto bit = static_cast<Mask>(1u << b);
        const int count = BottleCode::Count(c), run = BottleCode::TopRun(c), top = BottleCode::Top(c);
        count_[b] = static_cast<std::uint8_t>(count);
        run_[b] = static_cast<std::uint8_t>(run);
        top_[b] = static_cast<std::uint8_t>(top);
        empty_ |= If(count == 0, bit);
        withRoom_ |= If(count < kMaxColorsInBottle, bit);
        const bool filled = count == 0 || (run == kMaxColorsInBottle && top != BottleCode::kHiddenNibble);
        canPour_ |= If(!filled, bit);
        oneColor_ |= If(count > 0 && run == count, bit);
        topIs_[top] |= If(count > 0, bit);
    }
    void Unmark(int b) {
        const auto keep = static_cast<Mask>(~(1u << b));
        empty_ &= keep;
        withRoom_ &= keep;
        canPour_ &= keep;
        oneColor_ &= keep;
        topIs_[top_[b]] &= keep;
    }

    PositionKey::Codes codes_{};
    std::array<std::uint8_t, kMaxGridBottles> count_{}, top_{}, run_{};
    int n_ = 0;
    Mask empty_ = 0, withRoom_ = 0, canPour_ = 0, oneColor_ = 0;
    std::array<Mask, 16> topIs_{};
    ColorScoreTracker scores_;
};

}  // namespace gameplay

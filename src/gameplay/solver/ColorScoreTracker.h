#pragma once
// The heuristic's colour scores of a packed grid, kept up to date across pours
// instead of recomputed for every position.
//
// The score of a colour (Heuristic::CalculateColorHeuristic) splits into two
// parts. Every layer that ends a run of its colour below slot 3 adds
// positionPriority by its depth below its bottle's top; that sum is kept per
// colour and changes only in the two bottles a pour touches. The first layer
// of the colour in grid order instead scores by its height and adds no depth
// term; it sits in the lowest-numbered bottle holding the colour, which a
// bitmask of the bottles holding each colour gives at once, and it changes
// only when that bottle changes or the holders do. So, kept apart,
//   score = depth sum over all run ends + (height(first) - depth(first, if a run end)).
// Colours are nibbles (BottleCode), the hidden layer's 15 included.

#include "gameplay/solver/BottleCode.h"

#include <array>
#include <bit>
#include <cstdint>

namespace gameplay {

class ColorScoreTracker {
public:
    using Code = BottleCode::Code;
    using Weights = std::array<int, kMaxColorsInBottle>;

    void Reset(const Code* codes, int n, const Weights& positionPriority) {
        runEnds_.fill(0);
        holders_.fill(0);
        std::uint32_t colors = 0;
        std::array<std::uint8_t, 16> counts{};
        for (int b = 0; b < n; ++b) {
            counts[b] = static_cast<std::uint8_t>(BottleCode::Count(codes[b]));
            colors |= Replace(b, 0, 0, codes[b], counts[b], positionPriority);
        }
        Refirst(colors, colors, -1, -1, codes, counts.data(), positionPriority);
    }

    // Bottles `a` and `b` changed from `beforeA`, `beforeB` (with those
    // layer counts) to what `codes` and `counts` now hold.
    void Update(int a, Code beforeA, int countA, int b, Code beforeB, int countB, const Code* codes,
                const std::uint8_t* counts, const Weights& positionPriority) {
        std::uint32_t held = 0;
        const std::uint32_t colors = Replace(a, beforeA, countA, codes[a], counts[a], positionPriority, &held) |
                                     Replace(b, beforeB, countB, codes[b], counts[b], positionPriority, &held);
        Refirst(colors, held, a, b, codes, counts, positionPriority);
    }

    // Score of a colour present in the grid.
    int Score(int nibble) const { return runEnds_[nibble] + firstTerms_[nibble]; }

private:
    // Bit 4s set when nibble s of `x` is not zero.
    static unsigned NonZeroNibbles(unsigned x) {
        x |= x >> 1;
        x |= x >> 2;
        return x & 0x1111u;
    }
    // Slots below slot 3 that end a run (the slot above holds another colour
    // or nothing), as bit 4s for slot s.
    static unsigned RunEnds(Code c, int count) {
        const unsigned below3 = count < kMaxColorsInBottle ? (1u << (4 * count)) - 1u : 0x0FFFu;
        return NonZeroNibbles(c ^ (c >> 4)) & below3;
    }
    static int RunEndTerm(int count, int slot, const Weights& pp) { return pp[kMaxColorsInBottle - count + slot]; }
    // Bit k set: the code holds nibble k (empty slots, nibble 0, excluded).
    static std::uint32_t ColorsOf(Code c) {
        const std::uint32_t colors = (1u << (c & 0xF)) | (1u << ((c >> 4) & 0xF)) | (1u << ((c >> 8) & 0xF)) |
                                     (1u << (c >> 12));
        return colors & ~1u;
    }

    void AddRunEnds(Code c, int count, int sign, const Weights& pp) {
        for (unsigned ends = RunEnds(c, count); ends; ends &= ends - 1) {
            const int s = std::countr_zero(ends) / 4;
            runEnds_[BottleCode::Slot(c, s)] += sign * RunEndTerm(count, s, pp);
        }
    }

    // Bottle `bottle` went from `before` to `after`: its run ends and its
    // place among the holders of each colour. Returns the colours it held
    // or holds; adds to `held` those it stopped or started holding.
    std::uint32_t Replace(int bottle, Code before, int countBefore, Code after, int countAfter, const Weights& pp,
                          std::uint32_t* held = nullptr) {
        AddRunEnds(before, countBefore, -1, pp);
        AddRunEnds(after, countAfter, 1, pp);
        const std::uint32_t had = ColorsOf(before), has = ColorsOf(after);
        for (std::uint32_t gone = had & ~has; gone; gone &= gone - 1)
            holders_[std::countr_zero(gone)] &= static_cast<std::uint16_t>(~(1u << bottle));
        for (std::uint32_t come = has & ~had; come; come &= come - 1)
            holders_[std::countr_zero(come)] |= static_cast<std::uint16_t>(1u << bottle);
        if (held) *held |= had ^ has;
        return had | has;
    }

    // The first-layer terms of `colors` that may have changed: those whose
    // first holder is one of the changed bottles `a`, `b`, or whose holders
    // changed (the first holder may be another bottle now).
    void Refirst(std::uint32_t colors, std::uint32_t held, int a, int b, const Code* codes, const std::uint8_t* counts,
                 const Weights& pp) {
        for (; colors; colors &= colors - 1) {
            const int color = std::countr_zero(colors);
            if (holders_[color] == 0) continue;
            const int first = std::countr_zero(holders_[color]);
            if (first != a && first != b && !((held >> color) & 1u)) continue;
            const Code c = codes[first];
            const int count = counts[first];
            // The lowest slot of the colour: its nibble is zero after the xor.
            const unsigned zeros = ~NonZeroNibbles(c ^ (static_cast<unsigned>(color) * 0x1111u)) & 0x1111u;
            const int s = std::countr_zero(zeros) / 4;
            const bool runEnd = (RunEnds(c, count) >> (4 * s)) & 1u;
            firstTerms_[color] = pp[s] - (runEnd ? RunEndTerm(count, s, pp) : 0);
        }
    }

    std::array<int, 16> runEnds_{};
    std::array<std::uint16_t, 16> holders_{};
    std::array<int, 16> firstTerms_{};
};

}  // namespace gameplay

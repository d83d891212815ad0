#pragma once
// One grid bottle packed into 16 bits for the fast search: four nibbles, slot 0
// in the lowest. A nibble holds the colour number for 0 (empty) to 14, and 15
// for a hidden layer (-1), so an empty bottle is code 0 and a bottle's layer
// count is the number of its non-zero nibbles (layers never sit above an
// empty slot). Every rule the search asks of a bottle is a few bit operations
// on its code.

#include "gameplay/bottle/BottleRules.h"

#include <bit>
#include <cstdint>

namespace gameplay {

struct BottleCode {
    using Code = std::uint16_t;

    static constexpr int kHiddenNibble = 15;

    static constexpr int NibbleOf(int color) { return color == kHiddenColor ? kHiddenNibble : color; }
    static constexpr int ColorOf(int nibble) { return nibble == kHiddenNibble ? kHiddenColor : nibble; }

    // The grid bottle's slots; each must lie in -1..14.
    static constexpr Code Encode(const LayerArray& slots) {
        Code c = 0;
        for (int i = 0; i < kMaxColorsInBottle; ++i) c = static_cast<Code>(c | (NibbleOf(slots[i]) << (4 * i)));
        return c;
    }
    static constexpr LayerArray Decode(Code c) {
        LayerArray slots{};
        for (int i = 0; i < kMaxColorsInBottle; ++i) slots[i] = ColorOf(Slot(c, i));
        return slots;
    }

    static constexpr int Slot(Code c, int slot) { return (c >> (4 * slot)) & 0xF; }
    // Layers in the bottle (its top index plus one).
    static constexpr int Count(Code c) { return (std::bit_width(static_cast<unsigned>(c)) + 3) / 4; }
    // Nibble of the top layer; 0 when empty.
    static constexpr int Top(Code c) { return c == 0 ? 0 : Slot(c, Count(c) - 1); }
    // Layers from the top that share the top layer's colour; 0 when empty.
    static constexpr int TopRun(Code c) {
        const int count = Count(c);
        if (count == 0) return 0;
        // Nibbles equal to the top become zero; the top is then shifted to
        // the highest nibble and the leading zero nibbles counted.
        const unsigned same = (c ^ (Top(c) * 0x1111u)) << (4 * (kMaxColorsInBottle - count));
        const int run = std::countl_zero(static_cast<std::uint16_t>(same)) / 4;
        return run < count ? run : count;
    }
    // Four equal layers that are not hidden, or empty.
    static constexpr bool IsFilled(Code c) { return c == 0 || (TopRun(c) == kMaxColorsInBottle && Top(c) != kHiddenNibble); }

    // `count` copies of the nibble `nibble`, from the lowest nibble up.
    static constexpr unsigned Repeat(int nibble, int count) {
        return (static_cast<unsigned>(nibble) * 0x1111u) & ((1u << (4 * count)) - 1u);
    }

    // The pour rule of the grid: as many layers of the source's top run as
    // the target has room for. The caller guarantees a source with a layer
    // and a target with room.
    struct Poured {
        Code source, target;
    };
    static constexpr Poured Pour(Code source, Code target) {
        const int count = Count(source), into = Count(target);
        const int run = TopRun(source), room = kMaxColorsInBottle - into;
        const int moved = run < room ? run : room;
        const Code rest = static_cast<Code>(source & ((1u << (4 * (count - moved))) - 1u));
        const Code filled = static_cast<Code>(target | (Repeat(Top(source), moved) << (4 * into)));
        return {rest, filled};
    }
};

}  // namespace gameplay

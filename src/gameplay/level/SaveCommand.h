#pragma once
// The saved form of one recorded move, as the slot's undo list stores it: an
// array of its four fields in declaration order, [0,2,2,0] for a pour of two
// layers of palette colour 0 from bottle 0 into bottle 2. Saves of older
// versions wrote each move as an object of the same fields by name,
//   {"StartBottleControllerIndex":0,"EndBottleControllerIndex":2,
//    "ColorsAmountTransferred":2,"ColorTransferred":0},
// which is still read; the array is a tenth of its size, and a long level's
// list is written again after every move.
// Bottles are pool indices; the colour is a 0-based palette index (unlike the
// 1-based colour numbers elsewhere). A saved list is newest first.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "gameplay/bottle/Command.h"

namespace gameplay {

struct SaveCommand {
    // Written in place of an index that could not be found.
    static constexpr int kIndexNotFound = -2147483647 - 1;

    int StartBottleControllerIndex = 0;
    int EndBottleControllerIndex = 0;
    int ColorsAmountTransferred = 0;
    int ColorTransferred = 0;

    friend bool operator==(const SaveCommand&, const SaveCommand&) = default;

    // The saved form of `command`: bottle indices by identity in
    // `bottleControllers`, the colour by the first palette entry within the
    // colour tolerance. A bottle or colour not found logs "Index not found."
    // and leaves kIndexNotFound in that field. An inversion whose colour is not
    // in the palette (a hidden bottom run) is not an error: its colour plays no
    // part in undoing it. A pour of a hidden run (drawn in the hide colour)
    // saves the real colour of its top layer, so the move stays valid when
    // the level is resumed.
    static SaveCommand FromCommand(const Command& command, std::span<const engine::Color> availableColors,
                                   std::span<BottleController* const> bottleControllers);
    // The move back, or nullopt when an index lies outside the pool or the
    // palette, or the amount outside 1..4 (the colour of an inversion may be
    // anything).
    std::optional<Command> GetSavingCommand(std::span<const engine::Color> availableColors,
                                            std::span<BottleController* const> bottleControllers) const;
    // Why GetSavingCommand would fail against a pool of `bottles` bottles and
    // a palette of `colors` colours; empty when it would not.
    std::string Check(int bottles, int colors) const;
};

void to_json(nlohmann::ordered_json& j, const SaveCommand& c);
void from_json(const nlohmann::ordered_json& j, SaveCommand& c);

}  // namespace gameplay

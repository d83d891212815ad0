#pragma once
// Bottle constants and the liquid shader's property names, shared by every
// bottle component. The colour codes are the rules' own (BottleRules.h).

#include <array>
#include <cstdint>
#include <string_view>

#include "gameplay/bottle/BottleRules.h"

namespace gameplay {

struct BottleSettings {
    // Colour slot i of the liquid material holds layer i, counting from the bottom.
    static constexpr std::array<std::string_view, 4> COLORS = {"_Color1", "_Color2", "_Color3", "_Color4"};
    // Fill heights at which layers 1, 2 and 3 end.
    static constexpr std::array<std::string_view, 3> COLORS_RANGE = {"_Float0", "_Float1", "_Float2"};
    // Height of the liquid surface.
    static constexpr std::string_view FILL_AMOUNT = "_FillAmount";
    // Tilt correction; 1 at rest.
    static constexpr std::string_view SCALE_MULTIPLIER = "_ScaleMultiplier";
    // Visibility of the liquid, 0 or 1.
    static constexpr std::string_view ALPHA = "_Alpha";

    static constexpr int MAX_BOTTLES = 16;
    // Extra bottles one level may receive.
    static constexpr std::uint8_t MAXIMUM_EXTRA_BOTTLES = 2;
    // Entries of a level-data bottle with hidden layers: four shown, four real.
    static constexpr int COLORS_RECEIVED_ON_HIDE_MODE = kColorsReceivedOnHideMode;
    static constexpr int EMPTY_BOTTLE_COLOR_CODE = kEmptyColor;
    static constexpr int INVISIBLE_COLOR_CODE = kHiddenColor;
    static constexpr int MAX_COLORS_IN_BOTTLE = kMaxColorsInBottle;
    // Height of the pouring lip above the target's top.
    static constexpr float WATER_POUR_DISTANCE = 0.75f;
    static constexpr int NO_BOTTLE_SELECTED_INDEX = -1;
};

}  // namespace gameplay

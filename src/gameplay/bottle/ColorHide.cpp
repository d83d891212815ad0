/*
 * Fills a table of hidden colours from the level data and drops entries as layers are revealed,
 * asking the bottle to redraw the revealed slot.
 */
#include "gameplay/bottle/ColorHide.h"

#include "gameplay/bottle/Bottle.h"
#include "gameplay/bottle/BottleController.h"
#include "gameplay/bottle/BottleSettings.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(ColorHide);

void ColorHide::HideColor(const LevelModel& levelModel, const std::vector<engine::Color>& colors,
                          int currentBottleIndex, int colorIndex) {
    if (currentBottleIndex < 0 || currentBottleIndex >= static_cast<int>(levelModel.Bottles.size())) return;
    const auto& entries = levelModel.Bottles[currentBottleIndex].Colors;
    // The real colours follow the four shown ones, so index 0 reads entry 4.
    const int entry = colorIndex + kMaxColorsInBottle;
    if (colorIndex < 0 || entry >= static_cast<int>(entries.size())) return;
    // Palette codes count from 1: code 3 is colors[2], and code 0 records nothing.
    const int paletteIndex = entries[entry] - 1;
    if (paletteIndex < 0 || paletteIndex >= static_cast<int>(colors.size())) return;
    realColors_[colorIndex] = colors[paletteIndex];
}

void ColorHide::ShowColor(BottleController& bottleController, int numberOfColorInBottle) {
    const int n = numberOfColorInBottle;
    if (n <= 0 || n > kMaxColorsInBottle) return;
    // Keys count from the top, slots from the bottom: with three layers left, key 1 goes and slot
    // 2 is redrawn. Erasing an absent key does nothing.
    realColors_.erase(kMaxColorsInBottle - n);
    Bottle* bottle = bottleController.GetBottle();
    if (bottle) bottle->PushColorSlot(n - 1);
}

void ColorHide::ClearDictionary() { realColors_.clear(); }

}  // namespace gameplay

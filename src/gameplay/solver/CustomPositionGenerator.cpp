/*
 * Lays out a board either at random or from given level data and passes it to the bottle manager.
 * The random path checks the request, then draws two maps: layers per palette index and empty
 * slots per bottle. FillBottles joins them, reading the empty slots and using up the colour map as
 * it goes, so GenerateColors and SelectEmptyBottles must run before it. Both GeneratePosition
 * overloads end in Show.
 */
#include "gameplay/solver/CustomPositionGenerator.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Random.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(CustomPositionGenerator);

namespace {
constexpr int kLayers = 4;
// A uniform draw of one of the map's keys.
int DrawKey(const std::map<int, int>& map) {
    auto it = map.begin();
    // The map must not be empty, as there would be no entry to read. Each key has the same chance
    // whatever its count: with {0: 4, 1: 1} either colour is equally likely.
    std::advance(it, engine::Random::Range(0, static_cast<int>(map.size())));
    return it->first;
}
}  // namespace

void CustomPositionGenerator::Awake() {
    if (!bottleManager) bottleManager = GetComponent<BottleManager>();
}

void CustomPositionGenerator::GenerateColors(int requiredColors, int maxDifferentColors, int paletteSize) {
    colors_.clear();
    if (paletteSize <= 0) return;
    // With 5 bottles to fill and at most 3 colours, this loop places 3 × 4 = 12 layers and the one
    // after it runs for left = 5 and 4, adding 8, which makes the 20 layers needed.
    const int different = std::min(maxDifferentColors, requiredColors);
    for (int k = 0; k < different; ++k) {
        // A colour already drawn moves on to the next free index, wrapping at the end: in a
        // palette of 3 holding only 2, drawing 2 again gives 0.
        int index = engine::Random::Range(0, paletteSize);
        // Once every palette colour is in, the drawn one takes 4 more.
        while (colors_.count(index) && static_cast<int>(colors_.size()) < paletteSize) index = (index + 1) % paletteSize;
        colors_[index] += kLayers;
    }
    for (int left = requiredColors; left > maxDifferentColors && !colors_.empty(); --left)
        colors_[DrawKey(colors_)] += kLayers;
}

void CustomPositionGenerator::SelectEmptyBottles(int bottlesAmount, int emptyBottles) {
    emptyBottles_.clear();
    // Callers keep 4 × emptyBottles within the board's slots, so a bottle
    // with room is always found.
    for (int k = 0; k < kLayers * emptyBottles; ++k) {
        // Slots are drawn one by one, so 2 empty bottles mean 8 free slots that may be spread as
        // 3, 3 and 2, with no bottle wholly empty.
        int bottle = engine::Random::Range(0, bottlesAmount);
        while (emptyBottles_[bottle] >= kLayers) bottle = engine::Random::Range(0, bottlesAmount);
        ++emptyBottles_[bottle];
    }
}

std::vector<BottlesModel> CustomPositionGenerator::FillBottles(int bottlesAmount) {
    std::vector<BottlesModel> bottles(static_cast<std::size_t>(bottlesAmount));
    for (int k = 0; k < bottlesAmount; ++k) {
        std::vector<int>& entries = bottles[static_cast<std::size_t>(k)].Colors;
        entries.assign(kLayers, 0);
        const int empty = emptyBottles_.count(k) ? emptyBottles_[k] : 0;
        // Filling runs from the last entry up to `empty`, which keeps the gaps on top: with empty
        // = 1, entries 3, 2 and 1 get colours and entry 0 stays 0.
        for (int slot = kLayers - 1; slot >= empty && !colors_.empty(); --slot) {
            const int index = DrawKey(colors_);
            // Stored one higher than the palette index, because 0 marks an empty slot.
            entries[static_cast<std::size_t>(slot)] = index + 1;
            // A used-up colour has to leave the map, or DrawKey could pick it again and its count
            // would go below zero.
            if (--colors_[index] == 0) colors_.erase(index);
        }
    }
    return bottles;
}

std::string CustomPositionGenerator::GeneratePosition(int bottlesAmount, int emptyBottles, int maxDifferentColors) {
    // Without a colours handler the palette counts as empty, and the request is refused below
    // before either map is touched.
    const int palette = colorsHandler ? static_cast<int>(colorsHandler->AvailableColors().size()) : 0;
    if (bottlesAmount <= 0) return "No bottles to lay out.";
    if (emptyBottles < 0 || emptyBottles > bottlesAmount)
        return "The board of " + std::to_string(bottlesAmount) + " bottles cannot hold " +
               std::to_string(emptyBottles) + " empty bottles.";
    if (palette == 0) return "The palette is empty.";
    // A board of empty bottles only needs no colour, so a limit of 0 is accepted there.
    if (maxDifferentColors <= 0 && emptyBottles < bottlesAmount) return "At least one colour is needed.";
    GenerateColors(bottlesAmount - emptyBottles, maxDifferentColors, palette);
    SelectEmptyBottles(bottlesAmount, emptyBottles);
    return Show(FillBottles(bottlesAmount));
}

std::string CustomPositionGenerator::GeneratePosition(const LevelData& level) { return Show(level.Bottles); }

std::string CustomPositionGenerator::Show(const std::vector<BottlesModel>& bottles) {
    if (!bottleManager || !colorsHandler) return "No board to lay the position on.";
    if (bottles.empty()) return "No bottles to lay out.";
    if (bottles.size() > bottleManager->BottleControllers().size())
        return "The board holds at most " + std::to_string(bottleManager->BottleControllers().size()) + " bottles.";
    // The set-up itself must run, so the flag that skips it goes on after.
    if (isCustomPosition) isCustomPosition->SetValue(false);
    bottleManager->Initialize(LevelModel{0, bottles}, colorsHandler->AvailableColors(), 0);
    if (isCustomPosition) isCustomPosition->SetValue(true);
    if (isDisplayingCustomPosition) isDisplayingCustomPosition->SetValue(true);
    return {};
}

}  // namespace gameplay

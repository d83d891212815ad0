#pragma once
// Developer boards outside the level set: a random position of a given size,
// or a level typed in by hand, laid on the board beside which it sits. The
// board then stays until the level after next: the next level set-up sees
// the custom-position flag and is skipped (see BottleManager).
//
// A random position: 4 × (bottles − emptyBottles) layers over at most
// maxDifferentColors palette colours (4 layers per colour drawn; when more
// bottles need filling than colours are allowed, drawn colours get 4 more),
// and 4 × emptyBottles empty slots spread over random bottles, at most 4 a
// bottle. A request the board cannot hold (no bottles, more empty bottles
// than bottles, more bottles than the pool, an empty palette) is refused with
// the reason and leaves the board as it is.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/StringVariable.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/bottle/ColorsHandler.h"
#include "gameplay/level/LevelData.h"

namespace gameplay {

class CustomPositionGenerator : public engine::Component {
    VIALMIX_TYPE(CustomPositionGenerator, engine::Component)
public:
    framework::BoolVariable* isCustomPosition = nullptr;
    framework::BoolVariable* isDisplayingCustomPosition = nullptr;
    ColorsHandler* colorsHandler = nullptr;
    // Found on the same object when the component wakes, unless set.
    BottleManager* bottleManager = nullptr;

    // Empty when the position was laid out, else why it was refused.
    std::string GeneratePosition(int bottlesAmount, int emptyBottles, int maxDifferentColors);
    std::string GeneratePosition(const LevelData& level);

    // Palette index -> layers to place.
    const std::map<int, int>& Colors() const { return colors_; }
    // Bottle index -> empty slots.
    const std::map<int, int>& EmptyBottles() const { return emptyBottles_; }
    void GenerateColors(int requiredColors, int maxDifferentColors, int paletteSize);
    void SelectEmptyBottles(int bottlesAmount, int emptyBottles);
    // The bottles as level data (entry 0 the top), drawing from the pool.
    std::vector<BottlesModel> FillBottles(int bottlesAmount);

protected:
    void Awake() override;

private:
    std::string Show(const std::vector<BottlesModel>& bottles);

    std::map<int, int> colors_;
    std::map<int, int> emptyBottles_;
};

}  // namespace gameplay

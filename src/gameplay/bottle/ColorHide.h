#pragma once
// Keeper of a bottle's hidden layers. A hidden layer is drawn in the hide
// colour until it first comes to the top through a pour out; then it takes its
// real colour.
//
// Our choice for hidden layers: the rules carry every layer's real colour
// with the layer itself (BottleRules), so a hidden run that is poured into
// another bottle, or moved by an inversion, keeps its real colours and shows
// them when it is revealed there. A bottle of four hidden layers is never
// complete, whatever its real colours. The table kept here records the real
// colours by the entry index the layers had in the level data (0 = the top
// slot of a full bottle), as the level was set up; an entry is dropped once
// the layer at that position has been revealed.

#include <map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "gameplay/level/LevelModel.h"

namespace gameplay {

class BottleController;

class ColorHide : public engine::Component {
    VIALMIX_TYPE(ColorHide, engine::Component)
public:
    // Used when the scene sets no hide colour: a neutral grey.
    static constexpr engine::Color kDefaultHideColor{0.55f, 0.55f, 0.6f, 1.f};

    // The colour in which hidden layers are drawn.
    engine::Color HidenColor() const { return hideColor_; }
    void SetHidenColor(engine::Color color) { hideColor_ = color; }

    // Records, under key `colorIndex`, palette entry Colors[colorIndex + 4] - 1
    // of bottle `currentBottleIndex` (nothing when the entry is out of range).
    void HideColor(const LevelModel& levelModel, const std::vector<engine::Color>& colors, int currentBottleIndex,
                   int colorIndex);
    // After a pour out that left `numberOfColorInBottle` layers: the layer now
    // on top is drawn in its colour (the rules have revealed it), and the
    // table entry of that position (4 - n) is dropped.
    void ShowColor(BottleController& bottleController, int numberOfColorInBottle);
    // Level-start listener: empties the table. Must run before the bottle
    // manager sets the bottles up for that level.
    void ClearDictionary();

    const std::map<int, engine::Color>& RealColors() const { return realColors_; }

private:
    engine::Color hideColor_ = kDefaultHideColor;
    std::map<int, engine::Color> realColors_;
};

}  // namespace gameplay

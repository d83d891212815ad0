#pragma once
// One recorded move: a pour from StartBottleController into
// EndBottleController, or, with start equal to end, an inversion (then
// ColorsAmountTransferred is the length of the bottom run that moved to the top).

#include "engine/core/Color.h"
#include "gameplay/bottle/BottleRules.h"

namespace gameplay {

class BottleController;

struct Command {
    BottleController* StartBottleController = nullptr;
    BottleController* EndBottleController = nullptr;
    int ColorsAmountTransferred = 0;
    engine::Color ColorTransferred{};
    // The layers a pour moved, as they lay in the source (bottom first), with
    // their real colours; count = ColorsAmountTransferred. Empty (count 0)
    // for an inversion and for a command rebuilt from its saved form, which
    // knows only the colour; for a rebuilt pour,
    // LayersPouredInto(end bottle's layers, amount), taken before the end
    // bottle is cleared, gives the same layers.
    LayerRun LayersTransferred{};

    bool IsInversion() const { return StartBottleController == EndBottleController; }
};

}  // namespace gameplay

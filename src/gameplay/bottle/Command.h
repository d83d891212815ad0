#pragma once
// One recorded move: a pour from StartBottleController into
// EndBottleController, or, with start equal to end, an inversion (then
// ColorsAmountTransferred is the length of the bottom run that moved to the top).

#include "engine/Color.h"

namespace gameplay {

class BottleController;

struct Command {
    BottleController* StartBottleController = nullptr;
    BottleController* EndBottleController = nullptr;
    int ColorsAmountTransferred = 0;
    engine::Color ColorTransferred{};

    bool IsInversion() const { return StartBottleController == EndBottleController; }
};

}  // namespace gameplay

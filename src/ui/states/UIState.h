#pragma once
// A screen state.

#include "ui/states/UIStateBase.h"

namespace ui {

class UIState : public UIStateBase {
    VIALMIX_TYPE(UIState, UIStateBase)
public:
    // Switches to this state after `delay` seconds of game time. Not kept and
    // not cancellable: it switches even if another state came in between.
    void ActivateDelayed(float delay);
};

}  // namespace ui

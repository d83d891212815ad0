#pragma once
// A popup state, shown over the current screen.

#include "ui/states/UIStateBase.h"

namespace ui {

class UIStatePopup : public UIStateBase {
    VIALMIX_TYPE(UIStatePopup, UIStateBase)
};

}  // namespace ui

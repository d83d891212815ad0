#pragma once
// A popup that an open popup view stays open beneath (only this exact class;
// views treat classes derived from it as ordinary popups).

#include "ui/states/UIStatePopup.h"

namespace ui {

class UIStatePassivePopup : public UIStatePopup {
    VIALMIX_TYPE(UIStatePassivePopup, UIStatePopup)
};

}  // namespace ui

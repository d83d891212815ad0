#pragma once
// Fits its own rectangle's anchors to the screen's safe area each time it is
// enabled.

#include "engine/core/Component.h"

namespace ui {

class NotchHandler : public engine::Component {
    VIALMIX_TYPE(NotchHandler, engine::Component)
public:
    void ApplySafeArea();

protected:
    void OnEnable() override { ApplySafeArea(); }

private:
    bool warned_ = false;
};

}  // namespace ui

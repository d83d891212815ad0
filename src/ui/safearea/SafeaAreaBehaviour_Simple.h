#pragma once
// Fits its own rectangle's anchors to the screen's safe area once, on its
// first frame (no banner, no later changes).

#include "engine/core/Component.h"

namespace ui {

class SafeaAreaBehaviour_Simple : public engine::Component {
    VIALMIX_TYPE(SafeaAreaBehaviour_Simple, engine::Component)
protected:
    void Start() override;

private:
    bool warned_ = false;
};

}  // namespace ui

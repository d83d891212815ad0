#pragma once
// In portrait, fits only the vertical anchors of its rectangle to the screen's
// safe area each time it is enabled; in any other orientation it gives back
// the anchors and size it woke with.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace ui {

class SafeAreaHandler : public engine::Component {
    VIALMIX_TYPE(SafeAreaHandler, engine::Component)
public:
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }

private:
    engine::Vec2 startAnchorMin_, startAnchorMax_, startSizeDelta_;
    bool warned_ = false;
};

}  // namespace ui

#pragma once
// Grows its rectangle's height by the unsafe band (the bottom inset, else the
// whole band the safe area leaves), in canvas units, plus `sizeOffset`, each
// time it is enabled in portrait; elsewhere it keeps the size it woke with.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace ui {

class SafeAreaHandler_Expand : public engine::Component {
    VIALMIX_TYPE(SafeAreaHandler_Expand, engine::Component)
public:
    // Scene data: "_sizeOffset".
    float sizeOffset = 0.f;

    void Apply();

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }

private:
    engine::Vec2 startSizeDelta_;
    bool warned_ = false;
};

}  // namespace ui

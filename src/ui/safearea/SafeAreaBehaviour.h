#pragma once
// Fits its own rectangle's anchors to the safe-area service's free rectangle
// (the banner's share included) when enabled and on every change after.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace ui {

class SafeAreaSystem;

class SafeAreaBehaviour : public engine::Component {
    VIALMIX_TYPE(SafeAreaBehaviour, engine::Component)
public:
    // Scene data.
    SafeAreaSystem* safeAreaSystem = nullptr;

    void ApplySafeArea();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
    bool warned_ = false;
};

}  // namespace ui

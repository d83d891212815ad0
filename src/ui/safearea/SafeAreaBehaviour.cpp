/*
 * Subscribes to the safe-area system while enabled and turns its rectangle into anchors through
 * the shared fit helpers.
 */
#include "ui/safearea/SafeAreaBehaviour.h"

#include "ui/safearea/SafeAreaFit.h"
#include "ui/safearea/SafeAreaSystem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SafeAreaBehaviour);

namespace {
const int kChangedTag = 0;
}

void SafeAreaBehaviour::OnEnable() {
    if (!safeAreaSystem) return;
    safeAreaSystem->onSafeAreaChanged +=
        framework::Listener<>::ForTarget(this, &kChangedTag, [this] { ApplySafeArea(); });
    listening_ = true;
    // Before the system is initialized there is no computed rectangle to fit, so the first fit
    // then waits for the event that Initialize raises.
    if (safeAreaSystem->Initialized()) ApplySafeArea();
}

void SafeAreaBehaviour::OnDisable() {
    // listening_ limits the removal to a subscription that OnEnable really made.
    if (!safeAreaSystem || !listening_) return;
    safeAreaSystem->onSafeAreaChanged -= framework::Listener<>::ForTarget(this, &kChangedTag, [] {});
    listening_ = false;
}

void SafeAreaBehaviour::ApplySafeArea() {
    auto* rect = GetComponent<engine::RectTransform>();
    engine::Vec2 canvas;
    if (!rect || !safeAreaSystem || !SafeAreaFit::CanvasSize(*this, canvas, warned_)) return;
    SafeAreaFit::FitAnchors(*rect, safeAreaSystem->safeArea, canvas);
}

}  // namespace ui

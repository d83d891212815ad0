/*
 * Start turns the top and bottom insets into vertical offsets and sets the horizontal ones to 0.
 */
#include "ui/safearea/SimpleSafeArea.h"

#include "ui/safearea/SafeAreaFit.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SimpleSafeArea);

void SimpleSafeArea::Start() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::ScreenInfo screen = SafeAreaFit::Screen();
    const float s = reversed ? -1.f : 1.f;
    const float yMax = screen.safeArea.y + screen.safeArea.height;
    // Screen height 2400, safe area from 60 to 2300: top offset -100, bottom offset 60.
    if (setTop) rect->SetOffsetMax({0.f, -(static_cast<float>(screen.height) - yMax) * s});
    if (setBottom) rect->SetOffsetMin({0.f, screen.safeArea.y * s});
}

}  // namespace ui

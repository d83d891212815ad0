/*
 * Resets a content rectangle on each activation to the position it had on the first one.
 */
#include "ui/menus/UI_ContentRefresher.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ContentRefresher);

void UI_ContentRefresher::Activated() {
    UIBehaviour_Component::Activated();
    engine::RectTransform* rect = content.Get();
    if (!rect) return;
    // Taken once only; recording it again would store wherever the list had been scrolled to.
    if (!isCached_) {
        defaultPosition_ = rect->AnchoredPosition();
        isCached_ = true;
    }
    rect->SetAnchoredPosition(defaultPosition_);
}

}  // namespace ui

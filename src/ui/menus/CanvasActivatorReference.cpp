/*
 * Looks the raycaster up when a canvas is stored, so that switching needs no component search; a
 * canvas that has no raycaster is simply switched alone.
 */
#include "ui/menus/CanvasActivatorReference.h"

namespace ui {

VIALMIX_REGISTER_TYPE(CanvasActivatorReference);

void CanvasActivatorReference::SetReference(engine::Canvas* canvas) {
    framework::CanvasReference::SetReference(canvas);
    if (canvas) graphicRaycaster_ = canvas->GetComponent<engine::GraphicRaycaster>();
}

void CanvasActivatorReference::SetActive(bool value) {
    engine::Canvas* canvas = Reference();
    if (!canvas) return;
    canvas->SetEnabled(value);
    if (engine::GraphicRaycaster* raycaster = graphicRaycaster_.Get()) raycaster->SetEnabled(value);
}

}  // namespace ui

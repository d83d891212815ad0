#pragma once
// A shared reference to a canvas that can also switch it: storing a canvas
// takes its input raycaster too, and SetActive enables or disables the canvas
// and its raycaster together (nothing while no canvas is held). Events wired
// in the scene call SetActive.

#include "engine/gui/Canvas.h"
#include "engine/gui/GraphicRaycaster.h"
#include "framework/runtime/CanvasReference.h"

namespace ui {

class CanvasActivatorReference : public framework::CanvasReference {
    VIALMIX_TYPE(CanvasActivatorReference, framework::CanvasReference)
public:
    CanvasActivatorReference() = default;

    void SetReference(engine::Canvas* canvas) override;
    void SetActive(bool value);
    engine::GraphicRaycaster* GraphicRaycaster() const { return graphicRaycaster_.Get(); }

private:
    engine::Handle<engine::GraphicRaycaster> graphicRaycaster_;
};

}  // namespace ui

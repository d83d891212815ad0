#pragma once
// Stores the canvas of its own scene object into a reference asset when it
// wakes, and none when it is destroyed.

#include "engine/core/Component.h"
#include "framework/runtime/CanvasReference.h"

namespace framework {

class CanvasReferenceSetter : public engine::Component {
    VIALMIX_TYPE(CanvasReferenceSetter, engine::Component)
public:
    // Scene data.
    CanvasReference* canvasReference = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace framework

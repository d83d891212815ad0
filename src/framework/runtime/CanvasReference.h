#pragma once
// A shared reference to a canvas.

#include "engine/gui/Canvas.h"
#include "framework/runtime/ObjectReference.h"

namespace framework {

class CanvasReference : public ObjectReference<engine::Canvas> {
    using Base = ObjectReference<engine::Canvas>;
    VIALMIX_TYPE(CanvasReference, Base)
public:
    CanvasReference() = default;
};

}  // namespace framework

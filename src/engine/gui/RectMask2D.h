#pragma once
// Clips every graphic below its object to its own rectangle (the axis-aligned
// screen box of its corners); nested masks intersect. Pointer hits outside
// the mask do not reach the clipped graphics. Graphics entirely outside are
// not drawn at all.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
    VIALMIX_TYPE(RectMask2D, Component)
};

}  // namespace engine

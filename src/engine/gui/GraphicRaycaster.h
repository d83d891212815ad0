#pragma once
// Put next to a Canvas so the EventSystem hit-tests its graphics. A canvas
// without an enabled GraphicRaycaster takes no pointer input: disabling the
// raycaster is how a screen stops input without hiding anything.

#include "engine/core/Component.h"

namespace engine {

class GraphicRaycaster : public Component {
    VIALMIX_TYPE(GraphicRaycaster, Component)
};

}  // namespace engine

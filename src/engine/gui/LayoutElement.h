#pragma once
// Overrides what a layout group reads from a child. Negative values mean
// "not set": the preferred size is then the child's current size, and the
// flexible weight 0 (or 1 when the group forces expansion).

#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
    VIALMIX_TYPE(LayoutElement, Component)
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.f;
    float preferredHeight = -1.f;
    float flexibleWidth = -1.f;
    float flexibleHeight = -1.f;
};

}  // namespace engine

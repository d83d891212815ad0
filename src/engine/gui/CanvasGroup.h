#pragma once
// Applies to everything below its object: alpha multiplies into every graphic;
// interactable false makes every Selectable below ignore input; blocksRaycasts
// false lets pointer hits pass through every graphic below (as if they were
// not raycast targets). Nested groups multiply alpha and AND the flags, unless
// a group sets ignoreParentGroups, which restarts the chain at that group.
// A disabled CanvasGroup component has no effect.

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
    VIALMIX_TYPE(CanvasGroup, Component)
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine

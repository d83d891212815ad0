#pragma once
// On its first frame, pulls its rectangle's top edge below the top inset and
// its bottom edge above the bottom inset (screen pixels, not canvas units);
// `reversed` pushes them outwards instead.

#include "engine/core/Component.h"

namespace ui {

class SimpleSafeArea : public engine::Component {
    VIALMIX_TYPE(SimpleSafeArea, engine::Component)
public:
    // Scene data.
    bool reversed = false;
    bool setTop = true;
    bool setBottom = true;

protected:
    void Start() override;
};

}  // namespace ui

#pragma once
// The map's compass: while its view is open it turns back and forth, each
// turn to a random angle in `angles` over a random time in `speeds`. Closing
// the view lets the running turn finish and starts no other.

#include "engine/core/Object.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UI_MapCompassWiggle : public UIBehaviour_Component {
    VIALMIX_TYPE(UI_MapCompassWiggle, UIBehaviour_Component)
public:
    // Scene data: lowest and highest angle (degrees), shortest and longest turn (seconds).
    engine::Vec2 angles{-25.f, 25.f};
    engine::Vec2 speeds{0.6f, 1.4f};

    void Activated() override;
    void Deactivated() override;

private:
    void Turn();
    bool turning_ = false;
};

}  // namespace ui

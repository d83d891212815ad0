#pragma once
// Hands its ScreenMessage the template and the parent when it wakes: the
// first text among its children, and its own object.

#include "engine/core/Component.h"
#include "ui/menus/ScreenMessage.h"

namespace ui {

class ScreenMessageReferencer : public engine::Component {
    VIALMIX_TYPE(ScreenMessageReferencer, engine::Component)
public:
    ScreenMessage* screenMessage = nullptr;

protected:
    void Awake() override;
};

}  // namespace ui

#pragma once
// A pressable widget: a click on it (see EventSystem) while interactable
// invokes onClick, persistent listeners first. Press() does the same from code.

#include "engine/gui/PointerEventData.h"
#include "engine/gui/Selectable.h"
#include "engine/gui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
    VIALMIX_TYPE(Button, Selectable)
public:
    UIEvent<> onClick;

    // Invokes onClick when active, enabled and interactable; false otherwise.
    bool Press();
    void OnPointerClick(PointerEventData&) override { Press(); }
};

}  // namespace engine

#pragma once
// An on/off widget. A click while interactable flips isOn. Every change of
// the value (by click or SetIsOn) shows or hides `graphic` (the check mark)
// and invokes onValueChanged with the new value; SetIsOnWithoutNotify only
// shows or hides.

#include "engine/gui/PointerEventData.h"
#include "engine/gui/Selectable.h"
#include "engine/gui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
    VIALMIX_TYPE(Toggle, Selectable)
public:
    Handle<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(PointerEventData&) override;

protected:
    void OnEnable() override { Show(); }

private:
    void Show();
    bool isOn_ = true;
};

}  // namespace engine

#pragma once
// A two-state toggle view: `activeObject` shows while on. A click turns it
// over, except that an on toggle with `lockUncheck` stays on (and raises
// nothing). Setting isOn always updates the view and raises onValueChanged,
// also with the value it already has.

#include "engine/core/Component.h"
#include "engine/gui/PointerEventData.h"
#include "framework/events/Action.h"

namespace ui {

class UI_Toggle : public engine::Component, public engine::IPointerClickHandler {
    VIALMIX_TYPE(UI_Toggle, engine::Component)
public:
    engine::Handle<engine::SceneObject> activeObject;
    bool lockUncheck = false;
    framework::Action<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void isOn(bool value);
    // Without an active object nothing happens (the value is not stored either).
    void UpdateView(bool value);
    void OnPointerClick(engine::PointerEventData&) override { Click(); }
    void Click();
    // The starting value, before the toggle wakes (scene builders).
    void SetStartValue(bool value) { isOn_ = value; }

protected:
    void Awake() override { UpdateView(isOn_); }

private:
    bool isOn_ = false;
};

}  // namespace ui

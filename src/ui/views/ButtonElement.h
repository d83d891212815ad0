#pragma once
// Base of the game's buttons: while enabled, OnButtonClick answers the
// button (its own `button`, or the first one at or below its object,
// inactive ones included, found once). Derived buttons override
// OnButtonClick and call the base first.

#include "engine/gui/Button.h"
#include "engine/core/Component.h"

namespace ui {

class ButtonElement : public engine::Component {
    VIALMIX_TYPE(ButtonElement, engine::Component)
public:
    engine::Button* ThisButton();
    void SetButton(engine::Button* button) { button_ = button; }
    virtual void OnButtonClick() {}

protected:
    ButtonElement() = default;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void StopListening();

    engine::Handle<engine::Button> button_;
    engine::Handle<engine::Button> listenedButton_;
    int listenerId_ = 0;
};

}  // namespace ui

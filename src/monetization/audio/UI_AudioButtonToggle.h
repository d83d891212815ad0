#pragma once
// An icon button for a sound or music switch: a click flips the switch and
// shows its sprite at once. The sprite also follows the switch's changes and
// is refreshed each time the view above it opens, so a switch flipped in the
// settings panel over an open menu shows on the menu's icon without waiting
// for the menu to reopen.

#include <string>

#include "engine/gui/Image.h"
#include "framework/variables/BoolVariable.h"
#include "ui/views/ButtonElement.h"
#include "ui/views/UIBehaviour.h"

namespace monetization {

class UI_AudioButtonToggle : public ui::ButtonElement {
    VIALMIX_TYPE(UI_AudioButtonToggle, ui::ButtonElement)
public:
    framework::BoolVariable* controlVariable = nullptr;
    engine::Handle<engine::Image> targetGraphic;
    std::string enabledSprite;   // shown when the switch is on
    std::string disabledSprite;  // shown when it is off

    void OnButtonClick() override;
    void Refresh();
    ui::UIBehaviour* View() const { return uiBehaviour_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<ui::UIBehaviour> uiBehaviour_;
    bool listening_ = false;
};

}  // namespace monetization

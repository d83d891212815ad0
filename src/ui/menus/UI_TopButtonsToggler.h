#pragma once
// Keeps the top buttons in step with the screen state: shown in the listed
// states, hidden elsewhere (popups included), and swapped for a second set
// over the allowed popups. States in the ignore list change nothing.
//
// Contract:
// - Each state change (s, isPopup): ignored when s is an ignored state; else
//   the swap set goes in over an allowed popup and back on anything else;
//   then the buttons show exactly when s is a listed state.
// - Showing registers the back-button part (once) and hiding removes it; every
//   fading element fades to alpha 1 / 0 over `duration`, replacing (without
//   completing) the fade before; elements with enableToggling take the shown
//   flag as their raycast-target setting.
// - Swapping kills every running show/hide and swap fade without completing
//   them, then fades the from-graphics out and the to-graphics in (or back).
//   While the current popup is not an allowed popup, graphics owned by a
//   fading element are left to the show/hide fades.
// - Starts hidden and not swapped. Subscribes while enabled.

#include <vector>

#include "engine/gui/Button.h"
#include "engine/core/Component.h"
#include "engine/gui/Graphic.h"
#include "engine/animation/TweenHandle.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"

namespace ui {

struct FadingElement {
    bool enableToggling = false;
    engine::Handle<engine::Graphic> targetElement;
};

struct ButtonSwap {
    std::vector<engine::Handle<engine::Button>> fromButtons, toButtons;
    std::vector<engine::Handle<engine::Graphic>> fromGraphics, toGraphics;
};

class UI_TopButtonsToggler : public engine::Component {
    VIALMIX_TYPE(UI_TopButtonsToggler, engine::Component)
public:
    float duration = 0.2f;
    std::vector<FadingElement> fadingElements;
    ButtonSwap swapButtons;
    std::vector<UIStateBase*> allowedPopupStates;
    std::vector<UIStateBase*> states;
    std::vector<UIStateBase*> ignoreStates;
    UISystem* uiSystem = nullptr;
    engine::Handle<BackButtonObject> backButtonObject;

    std::vector<UIStateBase*>& AllowedPopupStates() { return allowedPopupStates; }
    std::vector<UIStateBase*>& States() { return states; }
    std::vector<UIStateBase*>& IgnoreStates() { return ignoreStates; }

    bool ButtonsEnabled() const { return data_.buttonsEnabled; }
    bool ButtonsSwapped() const { return data_.buttonsSwapped; }

    void OnStateChanged(UIStateBase* state, bool isPopup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ToggleButtons(bool on);
    void SwapButtons(bool swapped);
    bool OwnedByFadingElement(const engine::Graphic* graphic) const;
    static engine::TweenHandle Fade(engine::Graphic* graphic, float alpha, float duration);

    struct Data {
        bool buttonsEnabled = false;
        bool buttonsSwapped = false;
        bool backRegistered = false;
        std::vector<engine::TweenHandle> buttonSwappers;
        std::vector<engine::TweenHandle> buttonFaders;
    } data_;
};

}  // namespace ui

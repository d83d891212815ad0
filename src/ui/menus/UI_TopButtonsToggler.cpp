/*
 * Answers each announced state in two steps: whether the second button set replaces the first,
 * then whether the buttons show at all. Each step acts only when its flag in data_ has to change,
 * and works through fades that can be killed and through raycast settings. The swap has to come
 * first, because it kills the show/hide fades and would otherwise stop those the second step had
 * just started.
 */
#include "ui/menus/UI_TopButtonsToggler.h"

#include <algorithm>

#include "engine/gui/Image.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/views/BackButtonSystem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_TopButtonsToggler);

namespace {
bool Contains(const std::vector<UIStateBase*>& list, const UIStateBase* s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}
// OnEnable and OnDisable pass different lambdas, so the target and this tag's address are what
// their listeners have in common. The value is not read.
constexpr char kListenerTag = 0;
}  // namespace

void UI_TopButtonsToggler::OnEnable() {
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<UIStateBase*, bool>::ForTarget(
            this, &kListenerTag, [this](UIStateBase* s, bool p) { OnStateChanged(s, p); });
}

void UI_TopButtonsToggler::OnDisable() {
    if (uiSystem)
        uiSystem->onStateChanged -=
            framework::Listener<UIStateBase*, bool>::ForTarget(this, &kListenerTag, [](UIStateBase*, bool) {});
}

void UI_TopButtonsToggler::OnStateChanged(UIStateBase* state, bool isPopup) {
    if (Contains(ignoreStates, state)) return;
    // An allowed state announced as a screen, not as a popup, takes the other branch and swaps
    // back.
    if (isPopup && Contains(allowedPopupStates, state)) {
        if (!data_.buttonsSwapped) SwapButtons(true);
    } else if (data_.buttonsSwapped) {
        SwapButtons(false);
    }
    const bool listed = Contains(states, state);
    if (listed && !data_.buttonsEnabled) ToggleButtons(true);
    else if (!listed && data_.buttonsEnabled) ToggleButtons(false);
}

engine::TweenHandle UI_TopButtonsToggler::Fade(engine::Graphic* graphic, float alpha, float duration) {
    if (!graphic) return {};
    // The tween's getter and setter hold a handle, not the raw pointer, so a graphic destroyed
    // during the fade reads as a default colour and is no longer written.
    engine::Handle<engine::Graphic> h(graphic);
    engine::TweenProperty<engine::Color> color{[h] { return h ? h->color : engine::Color{}; },
                                               [h](engine::Color c) {
                                                   if (auto* g = h.Get()) g->color = c;
                                               }};
    return engine::FadeTo(color, alpha, duration, engine::TweenTarget(graphic));
}

void UI_TopButtonsToggler::ToggleButtons(bool on) {
    BackButtonSystem* back = backButtonObject ? backButtonObject->controller : nullptr;
    // backRegistered is kept apart from buttonsEnabled, because the buttons can be toggled while
    // there is no back-button object or controller to register with.
    if (back && on && !data_.backRegistered) {
        back->Register(backButtonObject.Get());
        data_.backRegistered = true;
    } else if (back && !on && data_.backRegistered) {
        back->Unregister(backButtonObject.Get());
        data_.backRegistered = false;
    }
    data_.buttonsEnabled = on;
    // Each fader slot shares its index with fadingElements. An element without a graphic still has
    // a slot, filled with an empty handle.
    data_.buttonFaders.resize(fadingElements.size());
    for (std::size_t i = 0; i < fadingElements.size(); ++i) {
        engine::Graphic* g = fadingElements[i].targetElement.Get();
        if (g && fadingElements[i].enableToggling) g->raycastTarget = on;
        data_.buttonFaders[i].Kill();
        data_.buttonFaders[i] = Fade(g, on ? 1.f : 0.f, duration);
    }
}

bool UI_TopButtonsToggler::OwnedByFadingElement(const engine::Graphic* graphic) const {
    for (const FadingElement& e : fadingElements)
        if (graphic && e.targetElement.Get() == graphic) return true;
    return false;
}

void UI_TopButtonsToggler::SwapButtons(bool swapped) {
    data_.buttonsSwapped = swapped;
    for (auto& fader : data_.buttonFaders) fader.Kill();
    for (auto& swapper : data_.buttonSwappers) swapper.Kill();
    const ButtonSwap& s = swapButtons;
    // The from-graphics take the first slots and the to-graphics follow: with 2 and 3 of them
    // there are 5 slots, and the to-graphics start at index 2.
    data_.buttonSwappers.resize(s.fromGraphics.size() + s.toGraphics.size());
    // Asks the system for its current popup instead of using the state just announced. The answer
    // governs the from-buttons and from-graphics only; the to-set is always switched.
    const bool leaveOwned = !(uiSystem && Contains(allowedPopupStates, uiSystem->CurrentPopupState()));
    for (const auto& b : s.fromButtons) {
        engine::Button* button = b.Get();
        auto* image = button ? engine::Cast<engine::Graphic>(button->targetGraphic.Get()) : nullptr;
        // A button with no usable target graphic falls back to the image on its own object.
        if (!image && button) image = button->Owner()->GetComponent<engine::Image>();
        if (!image || (leaveOwned && OwnedByFadingElement(image))) continue;
        // The replaced set stops taking raycasts as soon as the swap starts, not when its fade
        // ends; the loop below does the opposite for the second set.
        image->raycastTarget = !swapped;
    }
    for (const auto& b : s.toButtons) {
        engine::Button* button = b.Get();
        auto* image = button ? engine::Cast<engine::Graphic>(button->targetGraphic.Get()) : nullptr;
        if (!image && button) image = button->Owner()->GetComponent<engine::Image>();
        if (image) image->raycastTarget = swapped;
    }
    for (std::size_t i = 0; i < s.fromGraphics.size(); ++i) {
        engine::Graphic* g = s.fromGraphics[i].Get();
        if (leaveOwned && OwnedByFadingElement(g)) continue;
        data_.buttonSwappers[i] = Fade(g, swapped ? 0.f : 1.f, duration);
    }
    for (std::size_t i = 0; i < s.toGraphics.size(); ++i)
        data_.buttonSwappers[s.fromGraphics.size() + i] = Fade(s.toGraphics[i].Get(), swapped ? 1.f : 0.f, duration);
}

}  // namespace ui

/*
 * Follows the announced screen state and fades a group in or out when its on flag has to change.
 * OnStateChanged runs Check at once or leaves it to the scheduler, Check compares the state with
 * the lists, and Fade records the flag and starts the sequence. Because the flag is compared
 * first, a repeated state does not restart a fade.
 */
#include "ui/menus/UI_StateObjectToggler.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_StateObjectToggler);

void UI_StateObjectToggler::OnEnable() {
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<UIStateBase*, bool>::Bind(this, &UI_StateObjectToggler::OnStateChanged);
}

void UI_StateObjectToggler::OnDisable() {
    if (uiSystem)
        uiSystem->onStateChanged -= framework::Listener<UIStateBase*, bool>::Bind(this, &UI_StateObjectToggler::OnStateChanged);
}

void UI_StateObjectToggler::OnStateChanged(UIStateBase* state, bool) {
    if (!callDelayed) {
        Check(state);
        return;
    }
    // The delayed call keeps a handle and tests it, so a toggler that is gone by then is skipped.
    engine::Handle<UI_StateObjectToggler> self(this);
    engine::RoutineScheduler::Main().CallDelayed(delayTime, [self, state] {
        if (auto* toggler = self.Get()) toggler->Check(state);
    });
}

void UI_StateObjectToggler::Check(UIStateBase* state) {
    // With inverseCondition false, a variable that reads true ends the check; with it true, one
    // that reads false does.
    for (const Condition& c : conditions)
        if (c.ignoreCondition && c.ignoreCondition->Value() != c.inverseCondition) return;
    auto listed = [state](const std::vector<UIStateBase*>& list) {
        return std::find(list.begin(), list.end(), state) != list.end();
    };
    if (enableStates) {
        const bool in = listed(*enableStates);
        if (in && !data_.isOn) Fade(true);
        else if (!in && data_.isOn) Fade(false);
    }
    // Sees isOn as the first list left it: when off, a state in both lists starts a fade in above
    // and is turned off again here.
    if (disableStates) {
        const bool in = listed(*disableStates);
        if (in && data_.isOn) Fade(false);
        else if (!in && !data_.isOn) Fade(true);
    }
}

void UI_StateObjectToggler::Fade(bool in) {
    data_.sequence.Kill();
    data_.isOn = in;
    SecventialFader* fader = secventialFader.Get();
    if (!fader) return;
    data_.sequence = in ? fader->CreateAnimationIn(false) : fader->CreateAnimationOut(false);
    data_.sequence.Play();
}

}  // namespace ui

/*
 * Listens to the UI system of the first listed state and, on each announcement, sets the content
 * active or inactive by looking the announced state up in the list.
 */
#include "ui/views/StateBasedObjectEnabler.h"

#include <algorithm>

#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(StateBasedObjectEnabler);

namespace {
constexpr char kTag = 0;
UISystem* SystemOf(const std::vector<UIStateBase*>& states) {
    return !states.empty() && states.front() ? states.front()->System() : nullptr;
}
}  // namespace

void StateBasedObjectEnabler::OnEnable() {
    if (UISystem* s = SystemOf(states))
        s->onStateChanged += framework::Listener<UIStateBase*, bool>::ForTarget(
            this, &kTag, [this](UIStateBase* state, bool) { OnStateChanged(state); });
}

void StateBasedObjectEnabler::OnDisable() {
    // Removal goes by the target and the tag, so the empty callback here still matches the
    // listener that OnEnable added; both calls must use the same kTag.
    if (UISystem* s = SystemOf(states))
        s->onStateChanged -= framework::Listener<UIStateBase*, bool>::ForTarget(this, &kTag, [](UIStateBase*, bool) {});
}

void StateBasedObjectEnabler::OnStateChanged(UIStateBase* state) {
    if (engine::SceneObject* c = content.Get())
        c->SetActive(std::find(states.begin(), states.end(), state) != states.end());
}

}  // namespace ui

/*
 * Compares two level variables and switches objects and a button accordingly, on activation and on
 * each change of the current level until deactivated.
 */
#include "ui/views/NumberBasedObjectEnabler.h"

namespace ui {

VIALMIX_REGISTER_TYPE(NumberBasedObjectEnabler);

namespace {
constexpr char kTag = 0;
}

void NumberBasedObjectEnabler::Activated() {
    UIBehaviour_Component::Activated();
    if (currentLevel) currentLevel->Subscribe(framework::Listener<>::ForTarget(this, &kTag, [this] { Check(); }));
    Check();
}

void NumberBasedObjectEnabler::Deactivated() {
    UIBehaviour_Component::Deactivated();
    // Target and tag identify the listener, so an empty lambda is enough here.
    if (currentLevel) currentLevel->Unsubscribe(framework::Listener<>::ForTarget(this, &kTag, [] {}));
}

void NumberBasedObjectEnabler::Check() {
    engine::SceneObject* shown = content.Get();
    if (!shown) return;
    // A missing variable counts as 0. Level 4 against unlock 5 is not reached, 5 is; without an
    // unlock level, 0 already is.
    const bool reached = (currentLevel ? currentLevel->Value() : 0) >= (unlockLevel ? unlockLevel->Value() : 0);
    shown->SetActive(reached);
    if (engine::SceneObject* other = disabledContent.Get()) other->SetActive(!reached);
    if (engine::Button* b = interactability.Get()) b->interactable = reached;
}

}  // namespace ui

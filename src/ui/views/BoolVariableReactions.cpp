/*
 * Ties each reaction to its variable: enabling subscribes Behave and runs it once to catch up with
 * changes missed while disabled, and disabling unsubscribes it.
 */
#include "ui/views/BoolVariableReactions.h"

#include "engine/core/SceneObject.h"
#include "ui/animation/GraphicProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(BoolVariable_ImageEnabler);
VIALMIX_REGISTER_TYPE(BoolVariable_ImageSwapper);
VIALMIX_REGISTER_TYPE(BoolVariable_ObjectToggler);

namespace {
framework::Listener<> BehaveListener(BoolVariableBehaviour* self) {
    return framework::Listener<>::Bind(self, &BoolVariableBehaviour::Behave);
}
}  // namespace

void BoolVariableBehaviour::OnEnable() {
    if (variable) variable->Subscribe(BehaveListener(this));
    Behave();
}

void BoolVariableBehaviour::OnDisable() {
    if (variable) variable->Unsubscribe(BehaveListener(this));
}

void BoolVariable_ImageEnabler::Behave() {
    // Ends a fade still running, so two quick changes do not leave two tweens driving the same
    // alpha. With value and invert both true, the target is 0.
    fade_.Kill();
    fade_ = FadeGraphic(targetImage, Value() != invert ? 1.f : 0.f, kFadeDuration);
}

void BoolVariable_ImageSwapper::Behave() {
    if (targetImage) targetImage->sprite = Value() ? active : inactive;
}

void BoolVariable_ObjectToggler::Behave() {
    if (auto* o = object.Get()) o->SetActive(Value() != invert);
}

}  // namespace ui

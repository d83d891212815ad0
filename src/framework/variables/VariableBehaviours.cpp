/*
 * Moves or rescales a target object to one of two preset vectors, picked by a boolean variable.
 * Behave() reads the current value at each call and does nothing without a target or a variable.
 * Anchored moves go through one setter shared by all repositioners, once it has been installed.
 */
#include "framework/variables/BoolVariable_Repositioner.h"
#include "framework/variables/BoolVariable_Rescaler.h"

namespace framework {
namespace {
BoolVariable_Repositioner::AnchoredPositionSetter& AnchoredSetter() {
    // Constructed on the first call, so it is ready even for a caller running during static
    // initialisation.
    static BoolVariable_Repositioner::AnchoredPositionSetter setter;
    return setter;
}
}  // namespace

void BoolVariable_Repositioner::SetAnchoredPositionSetter(AnchoredPositionSetter setter) {
    AnchoredSetter() = std::move(setter);
}

void BoolVariable_Repositioner::Behave() {
    engine::SceneObject* target = targetTransform.Get();
    if (!target || !variable) return;
    const engine::Vec3 place = CurrentValue() ? active : inactive;
    // Anchored placement passes on only x and y; without a setter they go straight to the
    // transform and z keeps its value.
    if (anchored) {
        if (auto& setter = AnchoredSetter()) {
            setter(*target, {place.x, place.y});
        } else {
            target->transform.x = place.x;
            target->transform.y = place.y;
        }
        return;
    }
    target->transform.x = place.x;
    target->transform.y = place.y;
    target->transform.z = place.z;
}

void BoolVariable_Rescaler::Behave() {
    engine::SceneObject* target = targetTransform.Get();
    if (!target || !variable) return;
    const engine::Vec3 scale = CurrentValue() ? active : inactive;
    target->transform.scaleX = scale.x;
    target->transform.scaleY = scale.y;
    target->transform.scaleZ = scale.z;
}

VIALMIX_REGISTER_TYPE(BoolVariable_Repositioner);
VIALMIX_REGISTER_TYPE(BoolVariable_Rescaler);

}  // namespace framework

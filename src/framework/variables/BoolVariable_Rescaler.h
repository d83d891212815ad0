#pragma once
// Scales a target by a truth variable: its local scale becomes `active` when
// true, `inactive` when false (both (1, 1, 1) until the scene sets them).

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/VariableBehaviour.h"

namespace framework {

class BoolVariable_Rescaler : public VariableBehaviour<BoolVariable, bool> {
    using Base = VariableBehaviour<BoolVariable, bool>;
    VIALMIX_TYPE(BoolVariable_Rescaler, Base)
public:
    // Scene data.
    engine::Handle<engine::SceneObject> targetTransform;
    engine::Vec3 active{1.f, 1.f, 1.f};
    engine::Vec3 inactive{1.f, 1.f, 1.f};

    void Behave() override;
};

}  // namespace framework

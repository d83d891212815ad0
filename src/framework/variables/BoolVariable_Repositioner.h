#pragma once
// Moves a target to one of two places by a truth variable: `active` when true,
// `inactive` when false (by default the parking place (10000, 10000, 10000)
// where hidden UI waits). With `anchored` the x and y become the anchored
// position of the target's UI rectangle; otherwise the whole vector becomes
// its local position.

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/VariableBehaviour.h"

#include <functional>

namespace framework {

class BoolVariable_Repositioner : public VariableBehaviour<BoolVariable, bool> {
    using Base = VariableBehaviour<BoolVariable, bool>;
    VIALMIX_TYPE(BoolVariable_Repositioner, Base)
public:
    // Scene data.
    engine::Handle<engine::SceneObject> targetTransform;
    engine::Vec3 active{0.f, 0.f, 0.f};
    engine::Vec3 inactive{10000.f, 10000.f, 10000.f};
    bool anchored = false;

    void Behave() override;

    // How an anchored position reaches a UI rectangle; the UI layer installs
    // it. Without one, x and y go to the local position and z is kept.
    using AnchoredPositionSetter = std::function<void(engine::SceneObject&, engine::Vec2)>;
    static void SetAnchoredPositionSetter(AnchoredPositionSetter setter);
};

}  // namespace framework

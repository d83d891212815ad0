#pragma once
// Stores its own scene object into a reference asset when it wakes, and none
// when it is destroyed.

#include "engine/core/Component.h"
#include "framework/runtime/SceneObjectReference.h"

namespace framework {

class SceneObjectReferenceSetter : public engine::Component {
    VIALMIX_TYPE(SceneObjectReferenceSetter, engine::Component)
public:
    // Scene data.
    SceneObjectReference* sceneObjectReference = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace framework

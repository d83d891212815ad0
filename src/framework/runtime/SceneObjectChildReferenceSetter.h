#pragma once
// Stores the scene object of its first child into a reference asset when it
// wakes (none without a child), and none when it is destroyed.

#include "engine/core/Component.h"
#include "framework/runtime/SceneObjectReference.h"

namespace framework {

class SceneObjectChildReferenceSetter : public engine::Component {
    VIALMIX_TYPE(SceneObjectChildReferenceSetter, engine::Component)
public:
    // Scene data.
    SceneObjectReference* sceneObjectReference = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace framework

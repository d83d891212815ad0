#pragma once
// A shared reference to a scene object.

#include "engine/core/SceneObject.h"
#include "framework/runtime/ObjectReference.h"

namespace framework {

class SceneObjectReference : public ObjectReference<engine::SceneObject> {
    using Base = ObjectReference<engine::SceneObject>;
    VIALMIX_TYPE(SceneObjectReference, Base)
public:
    SceneObjectReference() = default;
};

}  // namespace framework

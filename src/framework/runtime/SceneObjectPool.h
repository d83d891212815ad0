/*
 * Specialises the object pool for plain scene objects.
 */
#pragma once
// A pool of scene objects.

#include "framework/runtime/ObjectPool.h"

namespace framework {

class SceneObjectPool : public ObjectPool<engine::SceneObject> {
    using Base = ObjectPool<engine::SceneObject>;
    VIALMIX_TYPE(SceneObjectPool, Base)
public:
    SceneObjectPool() = default;

    // The pooled item already is the scene object, so no lookup is needed.
    engine::SceneObject* CastSceneObject(engine::SceneObject* obj) override { return obj; }
};

}  // namespace framework

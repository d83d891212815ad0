#pragma once
// A pool whose instances are components; each one's scene object is what
// activation and parenting act on.

#include "framework/runtime/ObjectPool.h"

namespace framework {

template <class T>
class ComponentPool : public ObjectPool<T> {
    static_assert(std::is_base_of_v<engine::Component, T>);
    using Base = ObjectPool<T>;
    VIALMIX_TYPE(ComponentPool, Base)
public:
    engine::SceneObject* CastSceneObject(T* obj) override { return obj ? obj->Owner() : nullptr; }

protected:
    ComponentPool() = default;
};

}  // namespace framework

#pragma once
// The "found or made on first use" step of the request layer's one-per-process
// components: the instance among the loaded scenes, or a new object of the
// given name, kept across scene loads, holding a fresh component.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace services::detail {

template <class T>
T* FindOrMakeInstance(const char* objectName) {
    if (T* found = T::Singleton::Instance()) return found;
    engine::SceneObject* object = engine::Engine::Current().Scenes().CreateObject(objectName);
    object->KeepAcrossLoads();
    return object->AddComponent<T>();
}

}  // namespace services::detail

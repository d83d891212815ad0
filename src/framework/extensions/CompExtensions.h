#pragma once
// Component helpers.

#include "engine/core/SceneObject.h"

namespace framework {

class CompExtensions {
public:
    // The T on the component's own scene object, added when there is none.
    template <class T>
    static T* GetOrAddComponent(const engine::Component& child) {
        engine::SceneObject* owner = child.Owner();
        if (T* found = owner->GetComponent<T>()) return found;
        return owner->AddComponent<T>();
    }
    // Removes the component at the end of the frame; its object stays.
    static void Destroy(engine::Component& com) { com.Destroy(); }
};

}  // namespace framework

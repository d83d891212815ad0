#pragma once
// A data asset through which components reach a scene object or component
// that the object's own setter component stores here. T is engine::SceneObject
// or a component type. The reference reads null once its target died.
//
// SetReference(reference) first raises onReferenceChanged(old, new) with the
// old reference still stored, then stores the new one.

#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "framework/runtime/ActionExtensions.h"

namespace framework {

template <class T>
class ObjectReference : public engine::Asset {
    VIALMIX_TYPE(ObjectReference, engine::Asset)
public:
    Action<T*, T*> onReferenceChanged;

    T* Reference() const { return objectReference_.Get(); }

    virtual void SetReference(T* reference) {
        ActionExtensions::Fire(onReferenceChanged, objectReference_.Get(), reference);
        objectReference_ = reference;
    }

protected:
    ObjectReference() = default;

private:
    engine::Handle<T> objectReference_;
};

}  // namespace framework

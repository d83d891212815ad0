#pragma once
// A scene component that works on one component of its own object: when it
// wakes it takes the T there (none when there is none) as its
// TargetElement, which only it sets. The image fader is one.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace ui {

template <class T>
class GenericElement : public engine::Component {
    VIALMIX_TYPE(GenericElement, engine::Component)
public:
    T* TargetElement() const { return target_.Get(); }

protected:
    GenericElement() = default;
    void Awake() override { target_ = GetComponent<T>(); }

private:
    engine::Handle<T> target_;
};

}  // namespace ui

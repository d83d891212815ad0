/*
 * Narrows the one-argument event base to a raw scene object pointer, which does not extend the
 * object's lifetime.
 */
#pragma once
// A scene object.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class SceneObjectEvent : public GenericEvent<engine::SceneObject*> {
    using Base = GenericEvent<engine::SceneObject*>;
    VIALMIX_TYPE(SceneObjectEvent, Base)
public:
    explicit SceneObjectEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// Play the coins animation from a position, with an end callback and a progress callback.

#include "framework/events/Event_T3.h"
#include "framework/events/EventArgumentTypes.h"

#include <functional>

namespace framework {

class Vector3ActionActionFloatEvent : public Event_T3<engine::Vec3, std::function<void()>, std::function<void(float)>> {
    using Base = Event_T3<engine::Vec3, std::function<void()>, std::function<void(float)>>;
    VIALMIX_TYPE(Vector3ActionActionFloatEvent, Base)
public:
    explicit Vector3ActionActionFloatEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

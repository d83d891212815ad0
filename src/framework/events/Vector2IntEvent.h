#pragma once
// Start a coin or resource flight from a position with an amount; the given event is raised when it ends.

#include "framework/events/Event_T3.h"
#include "framework/events/EventArgumentTypes.h"
#include "framework/events/SimpleEvent.h"

namespace framework {

class Vector2IntEvent : public Event_T3<engine::Vec2, int, SimpleEvent*> {
    using Base = Event_T3<engine::Vec2, int, SimpleEvent*>;
    VIALMIX_TYPE(Vector2IntEvent, Base)
public:
    explicit Vector2IntEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

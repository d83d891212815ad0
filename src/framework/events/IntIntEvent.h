#pragma once
// A pour is starting; indices of the source and the target bottle.

#include "framework/events/Event_T2.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class IntIntEvent : public Event_T2<int, int> {
    using Base = Event_T2<int, int>;
    VIALMIX_TYPE(IntIntEvent, Base)
public:
    explicit IntIntEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// The class library's base event-arguments object.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class ArgsEvent : public GenericEvent<EventArgs> {
    using Base = GenericEvent<EventArgs>;
    VIALMIX_TYPE(ArgsEvent, Base)
public:
    explicit ArgsEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

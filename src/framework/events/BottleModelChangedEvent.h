#pragma once
// The chosen bottle model (skin) changed; its id.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class BottleModelChangedEvent : public GenericEvent<int> {
    using Base = GenericEvent<int>;
    VIALMIX_TYPE(BottleModelChangedEvent, Base)
public:
    explicit BottleModelChangedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// The bottle set changed (extra bottle, inversion); the bottles and the number of active bottles.

#include "framework/events/Event_T2.h"
#include "framework/events/EventArgumentTypes.h"

#include <vector>

namespace framework {

class BottleModifiedEvent : public Event_T2<std::vector<gameplay::BottleController*>, int> {
    using Base = Event_T2<std::vector<gameplay::BottleController*>, int>;
    VIALMIX_TYPE(BottleModifiedEvent, Base)
public:
    explicit BottleModifiedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

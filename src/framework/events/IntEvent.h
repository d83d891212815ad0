#pragma once
// An integer; the stars chosen in the app-review prompt.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class IntEvent : public GenericEvent<int> {
    using Base = GenericEvent<int>;
    VIALMIX_TYPE(IntEvent, Base)
public:
    explicit IntEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

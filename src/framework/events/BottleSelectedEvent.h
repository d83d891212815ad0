/*
 * Gives listeners the bottle as a plain pointer, passed on exactly as raised: a null given to
 * Invoke reaches every live listener as null.
 */
#pragma once
// The selection algorithm lifted a bottle.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class BottleSelectedEvent : public GenericEvent<gameplay::BottleController*> {
    using Base = GenericEvent<gameplay::BottleController*>;
    VIALMIX_TYPE(BottleSelectedEvent, Base)
public:
    explicit BottleSelectedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

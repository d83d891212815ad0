#pragma once
// A bottle became complete (four layers of one colour).

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class BottleFilledEvent : public GenericEvent<gameplay::BottleController*> {
    using Base = GenericEvent<gameplay::BottleController*>;
    VIALMIX_TYPE(BottleFilledEvent, Base)
public:
    explicit BottleFilledEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

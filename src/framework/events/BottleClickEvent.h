#pragma once
// A bottle was tapped (by the player or by the automatic move player).

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class BottleClickEvent : public GenericEvent<gameplay::BottleController*> {
    using Base = GenericEvent<gameplay::BottleController*>;
    VIALMIX_TYPE(BottleClickEvent, Base)
public:
    explicit BottleClickEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

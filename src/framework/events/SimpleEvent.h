#pragma once
// The event asset without arguments.

#include "framework/events/EventAsset.h"

namespace framework {

class SimpleEvent : public EventAsset<> {
    using Base = EventAsset<>;
    VIALMIX_TYPE(SimpleEvent, Base)
public:
    explicit SimpleEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

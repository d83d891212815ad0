#pragma once
// The player asked for a power-up while owning none; that resource's shop follows it.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class BuyResourceEvent : public GenericEvent<economy::Resource*> {
    using Base = GenericEvent<economy::Resource*>;
    VIALMIX_TYPE(BuyResourceEvent, Base)
public:
    explicit BuyResourceEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

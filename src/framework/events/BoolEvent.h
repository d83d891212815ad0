#pragma once
// A truth value: the remote-configuration fetch result, the application pause flag, account linked, the double-reward buttons' state.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class BoolEvent : public GenericEvent<bool> {
    using Base = GenericEvent<bool>;
    VIALMIX_TYPE(BoolEvent, Base)
public:
    explicit BoolEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// The saved state of this level number is to be reset.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class ResetLevelDataEvent : public GenericEvent<int> {
    using Base = GenericEvent<int>;
    VIALMIX_TYPE(ResetLevelDataEvent, Base)
public:
    explicit ResetLevelDataEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

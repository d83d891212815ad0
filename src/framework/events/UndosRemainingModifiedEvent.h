#pragma once
// The number of undos used in the level changed (0 when the moves are reset).

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class UndosRemainingModifiedEvent : public GenericEvent<int> {
    using Base = GenericEvent<int>;
    VIALMIX_TYPE(UndosRemainingModifiedEvent, Base)
public:
    explicit UndosRemainingModifiedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

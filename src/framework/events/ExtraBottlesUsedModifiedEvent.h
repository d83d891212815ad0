#pragma once
// The number of extra bottles used in the level changed.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class ExtraBottlesUsedModifiedEvent : public GenericEvent<std::uint8_t> {
    using Base = GenericEvent<std::uint8_t>;
    VIALMIX_TYPE(ExtraBottlesUsedModifiedEvent, Base)
public:
    explicit ExtraBottlesUsedModifiedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

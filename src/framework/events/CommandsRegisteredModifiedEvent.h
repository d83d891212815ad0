#pragma once
// The registered moves changed; the saved command list.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

#include <vector>

namespace framework {

class CommandsRegisteredModifiedEvent : public GenericEvent<std::vector<gameplay::SaveCommand>> {
    using Base = GenericEvent<std::vector<gameplay::SaveCommand>>;
    VIALMIX_TYPE(CommandsRegisteredModifiedEvent, Base)
public:
    explicit CommandsRegisteredModifiedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// Load the level with this number; the level manager follows it.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class LoadLevelEvent : public GenericEvent<int> {
    using Base = GenericEvent<int>;
    VIALMIX_TYPE(LoadLevelEvent, Base)
public:
    explicit LoadLevelEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// The solver found a solution (raised on the solving thread).

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

#include <vector>

namespace framework {

class LevelSolvedEvent : public GenericEvent<std::vector<gameplay::Move>> {
    using Base = GenericEvent<std::vector<gameplay::Move>>;
    VIALMIX_TYPE(LevelSolvedEvent, Base)
public:
    explicit LevelSolvedEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

/*
 * Gives the one-argument event base a distinct type whose payload is a vector of raw bottle
 * pointers; holding that payload keeps no bottle alive.
 */
#pragma once
// The level restarts; the bottles.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

#include <vector>

namespace framework {

class LevelRestartEvent : public GenericEvent<std::vector<gameplay::BottleController*>> {
    using Base = GenericEvent<std::vector<gameplay::BottleController*>>;
    VIALMIX_TYPE(LevelRestartEvent, Base)
public:
    explicit LevelRestartEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

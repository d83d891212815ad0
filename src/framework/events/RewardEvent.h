/*
 * Narrows the one-argument event base to a single raw reward pointer, adding only a type and a
 * name-forwarding constructor.
 */
#pragma once
// A reward was granted.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class RewardEvent : public GenericEvent<economy::ResourceReward*> {
    using Base = GenericEvent<economy::ResourceReward*>;
    VIALMIX_TYPE(RewardEvent, Base)
public:
    explicit RewardEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// A reward line was collected (one asset) or doubled (another asset).

#include "framework/events/Event_T2.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class RewardBoolEvent : public Event_T2<economy::ResourceReward*, bool> {
    using Base = Event_T2<economy::ResourceReward*, bool>;
    VIALMIX_TYPE(RewardBoolEvent, Base)
public:
    explicit RewardBoolEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

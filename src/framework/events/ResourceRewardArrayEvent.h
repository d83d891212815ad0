/*
 * Fixes the one-argument event base to a vector of raw reward pointers, so copying the vector
 * copies the pointers and not the rewards.
 */
#pragma once
// The progress chest opened; its rewards.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

#include <vector>

namespace framework {

class ResourceRewardArrayEvent : public GenericEvent<std::vector<economy::ResourceReward*>> {
    using Base = GenericEvent<std::vector<economy::ResourceReward*>>;
    VIALMIX_TYPE(ResourceRewardArrayEvent, Base)
public:
    explicit ResourceRewardArrayEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// A reward whose amount the remote configuration may set: data for assets
// made in the data files; no code reads it.

#include "economy/resources/Resource.h"
#include "framework/variables/IntVariable_Configurable.h"

namespace economy {

struct RewardData {
    Resource* resource = nullptr;
    framework::IntVariable_Configurable* rewardAmount = nullptr;
};

}  // namespace economy

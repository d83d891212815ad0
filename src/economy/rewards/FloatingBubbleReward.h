#pragma once
// What a floating bubble offers: a resource and an amount of it.

#include "economy/resources/Resource.h"

namespace economy {

struct FloatingBubbleReward {
    Resource* resource = nullptr;
    int amount = 0;
};

}  // namespace economy

/*
 * Gives the coins a type of their own, which IsHardCurrency tests for; behaviour is inherited.
 */
#pragma once
// The coins' wallet.

#include "economy/resources/StartValueResource.h"

namespace economy {

class Resource_HardCurrency : public StartValueResource {
    VIALMIX_TYPE(Resource_HardCurrency, StartValueResource)
public:
    Resource_HardCurrency() = default;
};

}  // namespace economy

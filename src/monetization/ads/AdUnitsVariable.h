#pragma once
// A persistent list of ad units, saved as the JSON of AdUnits.

#include "framework/variables/RecordVariable.h"
#include "monetization/ads/AdUnits.h"

namespace monetization {

class AdUnitsVariable : public framework::RecordVariable<AdUnits> {
    using Base = framework::RecordVariable<AdUnits>;
    VIALMIX_TYPE(AdUnitsVariable, Base)
public:
    AdUnitsVariable() = default;

    // The list held; empty when none was stored.
    const std::vector<AdUnit>& Units() const;
};

}  // namespace monetization

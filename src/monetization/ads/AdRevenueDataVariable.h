#pragma once
// The persisted ad revenue record (key "AdRevenueData"). The ads system and
// the attribution service hold the same asset.

#include "framework/variables/RecordVariable.h"
#include "monetization/ads/AdRevenueData.h"

namespace monetization {

class AdRevenueDataVariable : public framework::RecordVariable<AdRevenueData> {
    using Base = framework::RecordVariable<AdRevenueData>;
    VIALMIX_TYPE(AdRevenueDataVariable, Base)
public:
    AdRevenueDataVariable() = default;

    // The held record, made (empty) when none was stored.
    AdRevenueData& Record();
    // One payment into the record. The variable is marked changed at once, so
    // the payment goes out with the next save and is never lost at a restart.
    void AddRevenue(RevenueType type, double revenue);
    double TotalAdRevenue() const;
};

}  // namespace monetization

/*
 * Creates the revenue record on the first write and marks the variable changed after each payment;
 * asking for the total creates nothing and answers 0 without a record.
 */
#include "monetization/ads/AdRevenueDataVariable.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AdRevenueDataVariable);

AdRevenueData& AdRevenueDataVariable::Record() {
    if (!StoredValue()) StoredValue() = std::make_shared<AdRevenueData>();
    return *StoredValue();
}

void AdRevenueDataVariable::AddRevenue(RevenueType type, double revenue) {
    Record().AddRevenue(type, revenue);
    ForceSerialize();
}

double AdRevenueDataVariable::TotalAdRevenue() const { return StoredValue() ? StoredValue()->TotalAdRevenue() : 0.0; }

}  // namespace monetization

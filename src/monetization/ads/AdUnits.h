#pragma once
// The ordered list of one format's ad units, as saved and as the remote
// configuration sends it: {"adUnits": [AdUnit, ...]}. A missing list is
// empty; anything else that is not that form throws.
//
// HighestPriorityLoaded is the one pick the three format handlers share:
// walking `ads` in list order, the first loaded one is kept and replaced only
// by a later loaded one of strictly higher priority, so equal priorities go
// to the unit listed first. Null when none is loaded.

#include <vector>

#include <nlohmann/json.hpp>

#include "monetization/ads/AdUnit.h"

namespace monetization {

struct AdUnits {
    std::vector<AdUnit> adUnits;
    bool operator==(const AdUnits&) const = default;
};

void to_json(nlohmann::json& j, const AdUnits& units);
void from_json(const nlohmann::json& j, AdUnits& units);

template <class Ads, class IsLoaded, class PriorityOf>
auto HighestPriorityLoaded(Ads& ads, IsLoaded isLoaded, PriorityOf priorityOf) -> decltype(&*std::begin(ads)) {
    decltype(&*std::begin(ads)) best = nullptr;
    for (auto& ad : ads) {
        if (!isLoaded(ad)) continue;
        if (!best || priorityOf(ad) > priorityOf(*best)) best = &ad;
    }
    return best;
}

}  // namespace monetization

/*
 * Turns ad units and their lists into JSON and back. Both readers check the outer kind first and
 * then reset the target to its defaults, so reading into a used object leaves no old values
 * behind.
 */
#include "monetization/ads/AdUnits.h"

#include <stdexcept>

namespace monetization {
namespace {
template <class T>
void ReadIfPresent(const nlohmann::json& j, const char* key, T& out) {
    // Only an absent key is skipped; a key that is present with null still reaches get_to and
    // throws.
    if (const auto it = j.find(key); it != j.end()) it->get_to(out);
}
}  // namespace

void to_json(nlohmann::json& j, const AdUnit& unit) {
    j = nlohmann::json{{"priority", unit.priority},
                       {"is_high_cpm", unit.is_high_cpm},
                       {"android_applovin", unit.android_applovin},
                       {"ios_applovin", unit.ios_applovin}};
}

void from_json(const nlohmann::json& j, AdUnit& unit) {
    if (!j.is_object()) throw std::invalid_argument("an ad unit is not a JSON object");
    unit = AdUnit{};
    ReadIfPresent(j, "priority", unit.priority);
    ReadIfPresent(j, "is_high_cpm", unit.is_high_cpm);
    ReadIfPresent(j, "android_applovin", unit.android_applovin);
    ReadIfPresent(j, "ios_applovin", unit.ios_applovin);
}

void to_json(nlohmann::json& j, const AdUnits& units) { j = nlohmann::json{{"adUnits", units.adUnits}}; }

void from_json(const nlohmann::json& j, AdUnits& units) {
    if (!j.is_object()) throw std::invalid_argument("the unit list is not a JSON object");
    units = AdUnits{};
    if (const auto it = j.find("adUnits"); it != j.end()) {
        if (!it->is_array()) throw std::invalid_argument("\"adUnits\" is not an array");
        // Each element goes through the AdUnit reader above, so one bad unit throws for the whole
        // list.
        it->get_to(units.adUnits);
    }
}

}  // namespace monetization

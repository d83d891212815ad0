/*
 * Gives read access to a stored unit list and replaces that list from remote text.
 */
#include "monetization/ads/AdUnitsVariable.h"

#include "monetization/ads/AdUnitsVariableConfigurable.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AdUnitsVariable);
VIALMIX_REGISTER_TYPE(AdUnitsVariableConfigurable);

const std::vector<AdUnit>& AdUnitsVariable::Units() const {
    // Static, because the returned reference must outlive the call.
    static const std::vector<AdUnit> none;
    return StoredValue() ? StoredValue()->adUnits : none;
}

void AdUnitsVariableConfigurable::Sync(bool) {
    const std::string text = Client().GetValue(ConfigName());
    if (text.empty()) return;
    Guarded(text, [&] {
        // Parsing fills a fresh object, so a throw before SetValue leaves the held list untouched.
        auto units = std::make_shared<AdUnits>();
        nlohmann::json::parse(text).get_to(*units);
        SetValue(std::move(units));
    });
}

}  // namespace monetization

#pragma once
// A unit list the remote configuration replaces whole under the variable's
// own key. An empty remote text keeps the list; text that is not the list's
// JSON (not JSON, not an object, a field of the wrong kind) is logged with
// the key and keeps it too, so one bad value never switches a format off.
// It syncs once when enabled and on every fetch.

#include "framework/variables/ConfigurableVariable.h"
#include "monetization/ads/AdUnitsVariable.h"

namespace monetization {

class AdUnitsVariableConfigurable : public framework::ConfigurableVariable<AdUnitsVariable> {
    using Base = framework::ConfigurableVariable<AdUnitsVariable>;
    VIALMIX_TYPE(AdUnitsVariableConfigurable, Base)
public:
    AdUnitsVariableConfigurable() = default;

    // `activated` is not used.
    void Sync(bool activated) override;
};

}  // namespace monetization

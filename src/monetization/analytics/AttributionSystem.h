#pragma once
// Starts the attribution client from the settings of its scene component,
// choosing the client's URL strategy from the saved country; marks players
// who arrived through a pay-to-earn network; holds the click-count tokens
// (its configuration) that the analytics service sends on ad clicks.
//
// URL strategy: with no saved country the component's own; with any saved
// code "india", whatever the code. A tracker name matches a pay-to-earn
// fragment when its lower-case form contains the fragment as stored (so a
// fragment with capitals never matches). Ready at once. Main thread.

#include <string>

#include "framework/systems/ZamrockSystem_Configurable.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/StringArrayVariable.h"
#include "framework/variables/StringVariable.h"
#include "monetization/ads/AdRevenueDataVariable.h"
#include "monetization/analytics/ZamrockGameConfig_Attribution.h"
#include "platform/AttributionClient.h"

namespace monetization {

class AttributionSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_Attribution> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_Attribution>;
    VIALMIX_TYPE(AttributionSystem, Base)
public:
    static constexpr const char* TRACKER_MESSAGE = "Attribution tracker: ";
    static constexpr const char* PAY_TO_EARN_PROPERTY = "pay_to_earn_user";
    static constexpr const char* COUNTRY_URL_STRATEGY = "india";

    AttributionSystem() = default;
    explicit AttributionSystem(std::string name) : Base(std::move(name)) {}

    std::string configName() const override { return "GameConfig_Attribution"; }

    // Data: "_countryVariable", "_adRevenueData", "_iapRevenueData",
    // "_isPayToEarnUser", "_payToEarnNetworks".
    void Fields(engine::FieldVisitor& v) override;

    void Initialize() override;
    void Reset() override;

    void OnAttributionChanged(const std::optional<platform::Attribution>& attribution);
    void OnRevenueChanged() {}
    // 0..63 from the in-app and ad revenue together (50 is never given).
    int GetConversionValue() const;
    // The strategy for this saved country.
    static std::string UrlStrategy(const std::string& savedCountry, const std::string& componentStrategy);

    framework::StringVariable* countryVariable = nullptr;
    AdRevenueDataVariable* adRevenueData = nullptr;
    framework::FloatVariable* iapRevenueData = nullptr;
    framework::BoolVariable* isPayToEarnUser = nullptr;
    framework::StringArrayVariable* payToEarnNetworks = nullptr;

private:
    void StartClient();
    framework::Listener<> RevenueListener();
    AdRevenueData* subscribedRecord_ = nullptr;
};

}  // namespace monetization

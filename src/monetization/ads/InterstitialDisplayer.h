#pragma once
// Where interstitials may show, from the remote text "ads_positioning": a
// comma-separated list of positions compared exactly, item by item (no
// trimming). Only the level-end question is asked so far.

#include <string_view>

#include "engine/core/Asset.h"
#include "framework/variables/StringVariable_Configurable.h"

namespace monetization {

class InterstitialDisplayer : public engine::Asset {
    VIALMIX_TYPE(InterstitialDisplayer, engine::Asset)
public:
    static constexpr const char* ADS_START = "start";
    static constexpr const char* ADS_END = "end_after_reward";

    framework::StringVariable_Configurable* adsPositioning = nullptr;

    void Fields(engine::FieldVisitor& v) override;

    bool ContainsValue(std::string_view value) const;
    bool CanShowOnEndLevel() const { return ContainsValue(ADS_END); }
};

}  // namespace monetization

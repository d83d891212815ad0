#pragma once
// The ads configuration (asset "GameConfig_Ads"): the conditions an
// interstitial and a banner must meet, the mediation SDK's key, the three
// unit lists, cross-promotion as the interstitial of last resort, and the
// header-bidding app id and slots. Our build takes the Android fields, as it
// takes the Android unit ids.

#include <string>

#include "engine/core/Asset.h"
#include "framework/systems/Conditions.h"

namespace monetization {

class AdUnitsVariableConfigurable;

class ZamrockGameConfig_Ads : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_Ads, engine::Asset)
public:
    void Fields(engine::FieldVisitor& v) override;

    const std::string& amazonAppId() const { return amazonAppId_Android; }
    const std::string& amazonBannerSlot() const { return amazonBannerSlot_Android; }
    const std::string& amazonInterstitialSlot() const { return amazonInterstitialSlot_Android; }
    const std::string& amazonVideoSlot() const { return amazonVideoSlot_Android; }

    framework::Conditions interstitialConditions;
    framework::Conditions bannerConditions;
    std::string applovinKey;
    AdUnitsVariableConfigurable* rewardedUnits = nullptr;
    AdUnitsVariableConfigurable* interstitialUnits = nullptr;
    AdUnitsVariableConfigurable* bannerUnits = nullptr;
    bool useCrossPromo = true;
    bool useAmazon = true;
    std::string amazonAppId_Android;
    std::string amazonAppId_iOS;
    std::string amazonBannerSlot_Android;
    std::string amazonBannerSlot_iOS;
    std::string amazonInterstitialSlot_Android;
    std::string amazonInterstitialSlot_iOS;
    std::string amazonVideoSlot_Android;
    std::string amazonVideoSlot_iOS;
};

}  // namespace monetization

/*
 * Hands the ads configuration's members to a field visitor under fixed names.
 */
#include "monetization/ads/ZamrockGameConfig_Ads.h"

#include "monetization/ads/AdUnitsVariableConfigurable.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_Ads);

void ZamrockGameConfig_Ads::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    interstitialConditions.Fields(v, "interstitialConditions");
    bannerConditions.Fields(v, "bannerConditions");
    // The quoted names are what ties a member to its stored value, so renaming one here cuts
    // existing data off from it.
    v.Field("applovinKey", applovinKey);
    v.Field("rewardedUnits", rewardedUnits);
    v.Field("interstitialUnits", interstitialUnits);
    v.Field("bannerUnits", bannerUnits);
    v.Field("useCrossPromo", useCrossPromo);
    v.Field("useAmazon", useAmazon);
    // Both platforms' ids are visited, although the amazon accessors read just the Android ones.
    v.Field("amazonAppId_Android", amazonAppId_Android);
    v.Field("amazonAppId_iOS", amazonAppId_iOS);
    v.Field("amazonBannerSlot_Android", amazonBannerSlot_Android);
    v.Field("amazonBannerSlot_iOS", amazonBannerSlot_iOS);
    v.Field("amazonInterstitialSlot_Android", amazonInterstitialSlot_Android);
    v.Field("amazonInterstitialSlot_iOS", amazonInterstitialSlot_iOS);
    v.Field("amazonVideoSlot_Android", amazonVideoSlot_Android);
    v.Field("amazonVideoSlot_iOS", amazonVideoSlot_iOS);
}

}  // namespace monetization

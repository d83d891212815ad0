#include "monetization/ads/AdsSystem.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AdsSystem);

void InterstitialAdsStandIn::AttemptShow(const std::string& placement, std::function<void()> onClose, bool, float,
                                         std::function<void()>) {
    placements_.push_back(placement);
    if (onClose) onClose();
}

}  // namespace monetization

/*
 * Shows or hides one object at each activation; a missing ads system counts as not ready.
 */
#include "monetization/ads/NoRewardedDisable.h"

#include "monetization/ads/AdsSystem.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(NoRewardedDisable);

void NoRewardedDisable::Activated() {
    UIBehaviour_Component::Activated();
    if (engine::SceneObject* o = obj.Get()) o->SetActive(adsSystem && adsSystem->rewardedAds.IsReady());
}

}  // namespace monetization

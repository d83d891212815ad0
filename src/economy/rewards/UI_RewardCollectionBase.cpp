/*
 * Finishes within the caller's own call: both reports are made before OnCollected returns, and the
 * reward object is not touched.
 */
#include "economy/rewards/UI_RewardCollectionBase.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_RewardCollectionBase);

void UI_RewardCollectionBase::OnCollected(engine::SceneObject*, const std::function<void()>& onRewardCollected,
                                          const std::function<void(float)>& onProgressChanged) {
    if (onRewardCollected) onRewardCollected();
    if (onProgressChanged) onProgressChanged(1.f);
}

}  // namespace economy

#pragma once
// The staggered appearance of a reward screen's icons: icon i is hidden with
// its second child (the icon's picture) at scale 0, shown at
// i × scaleDuration + rewardDelay with its appear sound, while the picture
// grows to 1 over scaleDuration along the curve. Runs when enabled after a
// first disable (or from the first enable when `ready` is set).

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Sequence.h"
#include "engine/core/RectTransform.h"
#include "gameplay/bottle/IPlayableSound.h"

namespace economy {

class UI_RewardsAnimation : public engine::Component {
    VIALMIX_TYPE(UI_RewardsAnimation, engine::Component)
public:
    gameplay::IPlayableSound* rewardAppearSFX = nullptr;
    std::vector<engine::Handle<engine::RectTransform>> rewards;
    float scaleDuration = 0.2f;
    engine::AnimationCurve scaleAnimationCurve;
    float rewardDelay = 0.f;
    bool ready = false;

    void StartAnimation();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Sequence sequence_;
};

}  // namespace economy

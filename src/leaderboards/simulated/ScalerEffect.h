#pragma once
// Scales its UI element to `scale` on one event and back to `normalScale` on
// another (bounce in, bounce out unless set). Each call starts a tween of its
// own and stops none already running, so a scale and an unscale in the same
// frame both run.

#include "engine/core/RectTransform.h"
#include "framework/events/SimpleEvent.h"
#include "leaderboards/simulated/BounceTween.h"

namespace leaderboards {

class ScalerEffect : public engine::Component {
    VIALMIX_TYPE(ScalerEffect, engine::Component)
public:
    framework::SimpleEvent* onScaleEffect = nullptr;
    framework::SimpleEvent* onUnscaleEffect = nullptr;
    float scale = 1.1f;
    float normalScale = 1.f;
    float duration = 0.25f;
    ScaleEase scaleEffect = ScaleEase::InBounce;
    ScaleEase unscaleEffect = ScaleEase::OutBounce;

protected:
    void Awake() override { component_ = GetComponent<engine::RectTransform>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Scale();
    void Unscale();

    engine::Handle<engine::RectTransform> component_;
};

}  // namespace leaderboards

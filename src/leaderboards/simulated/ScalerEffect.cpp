/*
 * Binds two events to two tweens of the same UI element, one towards each scale. The listeners are
 * held from OnEnable to OnDisable, and both tweens share one duration.
 */
#include "leaderboards/simulated/ScalerEffect.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(ScalerEffect);

namespace {
// Two tags give two addresses, so each listener can be removed by itself.
constexpr char kScaleTag = 0, kUnscaleTag = 0;
}  // namespace

void ScalerEffect::OnEnable() {
    if (onScaleEffect) onScaleEffect->Subscribe(framework::Listener<>::ForTarget(this, &kScaleTag, [this] { Scale(); }));
    if (onUnscaleEffect)
        onUnscaleEffect->Subscribe(framework::Listener<>::ForTarget(this, &kUnscaleTag, [this] { Unscale(); }));
}

void ScalerEffect::OnDisable() {
    if (onScaleEffect) onScaleEffect->Unsubscribe(framework::Listener<>::ForTarget(this, &kScaleTag, [] {}));
    if (onUnscaleEffect) onUnscaleEffect->Unsubscribe(framework::Listener<>::ForTarget(this, &kUnscaleTag, [] {}));
}

void ScalerEffect::Scale() {
    // With no RectTransform found in Awake the event does nothing.
    if (engine::RectTransform* r = component_.Get()) ScaleUniform(r->Owner(), scale, duration, scaleEffect);
}

void ScalerEffect::Unscale() {
    if (engine::RectTransform* r = component_.Get()) ScaleUniform(r->Owner(), normalScale, duration, unscaleEffect);
}

}  // namespace leaderboards

/*
 * Converts a fill fraction to an anchored position and moves the fill rectangle there, by a tween
 * or at once. Both setters kill slide_ first, since a slide still running would overwrite the new
 * position.
 */
#include "ui/animation/ProgressBar.h"

#include <algorithm>

#include "engine/animation/TweenShortcuts.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ProgressBar);

engine::Vec2 ProgressBar::Target(float fill) {
    if (!thisRect_ && Owner()) thisRect_ = Owner()->GetComponent<engine::RectTransform>();
    float w = thisRect_ ? thisRect_->sizeDelta.x : 0.f;
    // A 200 wide bar at fill 0.25 gives x = -150, and a full bar gives 0.
    return {-(w * (1.f - fill)), 0.f};
}

void ProgressBar::SetFillAmount(float value) {
    // Stored before the slide, so FillAmount reports the goal, even without a fill rectangle.
    fillAmount_ = std::clamp(value, 0.f, 1.f);
    engine::RectTransform* fill = fillBar.Get();
    if (!fill) return;
    slide_.Kill();
    engine::Handle<engine::RectTransform> h(fill);
    engine::TweenProperty<engine::Vec2> anchored{[h] { return h ? h->AnchoredPosition() : engine::Vec2{}; },
                                                 [h](engine::Vec2 p) {
                                                     if (auto* r = h.Get()) r->SetAnchoredPosition(p);
                                                 }};
    slide_ = engine::AnchorPosTo(anchored, Target(fillAmount_), kSlideDuration, fill->Owner());
    slide_.SetEase(engine::Ease::Linear);
}

void ProgressBar::SetFillAmountInstant(float value) {
    fillAmount_ = value;
    slide_.Kill();
    if (auto* fill = fillBar.Get()) fill->SetAnchoredPosition(Target(value));
}

}  // namespace ui

/*
 * Runs a progress bar through one tween at a time: a slow partial fill begins on waking, and the
 * initialization event replaces it with a quick run to full. The listener is dropped at that event
 * or on destruction, whichever comes first.
 */
#include "ui/views/UIBehaviour_Loading.h"

#include "engine/animation/TweenManager.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIBehaviour_Loading);

namespace {
constexpr char kEndTag = 0;
}

framework::Listener<> UIBehaviour_Loading::EndListener() {
    // The lambda itself cannot be compared, so the object and the tag's address identify the
    // listener when it is built again to unsubscribe.
    return framework::Listener<>::ForTarget(this, &kEndTag, [this] { EndFilling(); });
}

void UIBehaviour_Loading::Awake() {
    StartFilling();
    if (mainSystemsInitializer) mainSystemsInitializer->Init();
    if (onMainSystemsInitialized) {
        onMainSystemsInitialized->Subscribe(EndListener());
        listening_ = true;
    }
}

void UIBehaviour_Loading::OnDestroy() {
    if (listening_ && onMainSystemsInitialized) onMainSystemsInitialized->Unsubscribe(EndListener());
    listening_ = false;
    tweener_.Kill();
}

engine::TweenHandle UIBehaviour_Loading::FillTo(float value, float duration) {
    engine::Handle<ProgressBar> bar = progressBar;
    auto tween = engine::TweenManager::Main().To(
        [bar] { return bar ? bar->FillAmount() : 0.f; },
        [bar](float v) {
            if (ProgressBar* b = bar.Get()) b->SetFillAmountInstant(v);
        },
        value, duration);
    if (ProgressBar* b = bar.Get()) tween.SetTarget(engine::TweenTarget(b));
    return tween;
}

void UIBehaviour_Loading::StartFilling() {
    if (ProgressBar* b = progressBar.Get()) b->SetFillAmountInstant(0.f);
    if (!progressBar) return;
    tweener_.Kill();
    tweener_ = FillTo(kStartFill, kStartDuration);
}

void UIBehaviour_Loading::EndFilling() {
    if (listening_ && onMainSystemsInitialized) onMainSystemsInitialized->Unsubscribe(EndListener());
    listening_ = false;
    // Killed first, or two tweens would write the same bar, the old one still heading for 0.5
    // while the new one heads for 1.
    tweener_.Kill();
    if (!progressBar) return;
    tweener_ = FillTo(1.f, kEndDuration);
}

}  // namespace ui

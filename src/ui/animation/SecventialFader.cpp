/*
 * Builds one sequence that fades groups of graphics in or out, with group i starting at i times
 * the delay. The public Create methods choose the alpha, direction and timing, and
 * GetAnimationSequence filters the elements, switches their raycast flags and inserts the fades.
 * The result is kept in sequence_, so a new request replaces the previous fade.
 */
#include "ui/animation/SecventialFader.h"

#include "engine/animation/TweenManager.h"
#include "ui/animation/GraphicProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(SecventialFader);

void SecventialFader::OnEnable() {
    SetFadeDuration(fadeDuration_);
    SetButtonsDelay(buttonsDelay_);
}

engine::Sequence SecventialFader::CreateAnimationIn(bool ignore) {
    return GetAnimationSequence(ignore, 1.f, AnimationType::In, fadeDuration_, buttonsDelay_);
}

engine::Sequence SecventialFader::CreateAnimationOut(bool ignore) {
    return GetAnimationSequence(ignore, 0.f, AnimationType::Out, fadeDuration_, buttonsDelay_);
}

engine::Sequence SecventialFader::CreateAnimationOutInstant(bool ignore) {
    return GetAnimationSequence(ignore, 0.f, AnimationType::Out, 0.f, 0.f);
}

void SecventialFader::ToggleRaycast(const UiElement& e, AnimationType type, ToggleRaycastType moment) {
    engine::Graphic* g = e.element.Get();
    if (!g) return;
    if (type == AnimationType::Out && e.disableRaycast && e.disableRaycastEvent == moment) g->raycastTarget = false;
    if (type == AnimationType::In && e.enableRaycast && e.enableRaycastEvent == moment) g->raycastTarget = true;
}

engine::Sequence SecventialFader::GetAnimationSequence(bool ignoreIfAlreadyPlaying, float fadeValue,
                                                        AnimationType type, float duration, float delay) {
    if (!IsActiveAndEnabled()) return {};
    // The caller gets an empty sequence here while the running one carries on untouched.
    if (ignoreIfAlreadyPlaying && sequence_.IsActive() && sequence_.IsPlaying()) return {};
    sequence_.Kill();
    sequence_ = engine::TweenManager::Main().CreateSequence();
    // Paused so that nothing moves until the caller plays it.
    sequence_.Pause();
    exceptionIndex_ = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& group = objects[i];
        for (const UiElement& e : group) {
            // Without inverseCondition an element is skipped while its condition is true, with it
            // while the condition is false.
            if (e.ignoreCondition && e.ignoreCondition->Value() != e.inverseCondition) continue;
            bool excepted = false;
            // The null check on Raw keeps an empty exception from matching an empty element.
            for (const auto& x : exceptions)
                excepted |= x.object.Raw() && x.object.Raw() == e.element.Raw() && x.animationType == type;
            if (excepted) {
                // Closes the gap a fully excepted group would leave: with a delay of 0.1 and group
                // 1 dropped, group 2 starts at (2 - 1) * 0.1 = 0.1. Larger groups keep their slot.
                if (group.size() <= 1) ++exceptionIndex_;
                continue;
            }
            // This takes effect while the sequence is being built, before the caller plays it.
            ToggleRaycast(e, type, ToggleRaycastType::BeforeAnimation);
            engine::TweenHandle fade = FadeGraphic(e.element.Get(), fadeValue, duration);
            if (!fade.IsActive()) continue;
            // The callback needs its own copy, because the loop's reference may be stale once the
            // fade ends.
            UiElement copy = e;
            fade.OnComplete([copy, type] { ToggleRaycast(copy, type, ToggleRaycastType::AfterAnimation); });
            sequence_.Insert(static_cast<float>(static_cast<int>(i) - exceptionIndex_) * delay, fade);
        }
    }
    return sequence_;
}

}  // namespace ui

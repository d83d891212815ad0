/*
 * Animates a strip with text that sweeps open, waits and disappears, as one paused sequence. Start
 * measures the full width, and ResetAnimation has to bring the strip back to its closed state
 * before another run; the next-level press event does this. A separate colour tween starts with
 * the sweep and runs beside the sequence, which stops it before the fade-out.
 */
#include "ui/winscreen/StripAnimator.h"

#include <memory>

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/animation/GraphicProperties.h"
#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(StripAnimator);

namespace {
constexpr char kPressTag = 0;
float Seconds(const framework::FloatVariable* v) { return v ? v->Value() : 0.f; }
}  // namespace

void StripAnimator::Awake() {
    if (onNextLevelButtonPressed)
        onNextLevelButtonPressed->Subscribe(framework::Listener<>::ForTarget(this, &kPressTag, [this] { ResetAnimation(); }));
}

void StripAnimator::OnDestroy() {
    // Removal goes by object and tag address; the empty lambda only fills the parameter.
    if (onNextLevelButtonPressed) onNextLevelButtonPressed->Unsubscribe(framework::Listener<>::ForTarget(this, &kPressTag, [] {}));
}

void StripAnimator::Start() {
    // Measured once: a canvas resized later does not change the sweep's full width.
    width_ = (winScreenCanvas ? winScreenCanvas->Size().x : 0.f) + kWidthMargin;
    ResetAnimation();
}

void StripAnimator::SetWidth(float width) {
    if (engine::RectTransform* r = stripRectTransform.Get()) r->sizeDelta.x = width;
}

// Undoes a finished run, which leaves the image at alpha 0 and the text at alpha 1 and scale 0:
// one step of 1 gives the image 1 and the text 0. The white background needs nothing here, as the
// sequence itself fades it out.
void StripAnimator::ResetAnimation() {
    SetWidth(0.f);
    // Raised and lowered, not set: the engine clamps when it draws.
    if (engine::Image* image = stripImage.Get()) image->color.a += 1.f;
    if (engine::Text* text = stripText.Get()) {
        text->Owner()->transform.SetLocalScale({1.f, 1.f, 1.f});
        text->color.a -= 1.f;
    }
}

engine::Sequence StripAnimator::CreateStripAnimation() {
    auto& tweens = engine::TweenManager::Main();
    const float move = Seconds(stripMoveDuration) + kMoveExtra;
    const float disappear = Seconds(stripDisappearDuration);
    engine::Sequence sequence = tweens.CreateSequence();
    engine::Handle<StripAnimator> self(this);
    auto sweep = std::make_shared<float>(0.f);
    engine::TweenHandle open = tweens.To([sweep] { return *sweep; },
                                         [sweep, self](float v) {
                                             *sweep = v;
                                             // The value is a fraction of the full width: 0.25 of
                                             // 1200 gives 300.
                                             if (self) self->SetWidth(self->width_ * v);
                                         },
                                         1.f, move);
    open.SetEase(engine::Ease::Linear).SetTarget(Owner());
    // Hooked to the sweep's start because the sequence is returned paused. The colour tween is not
    // added to the sequence, so its duration does not lengthen it.
    open.OnStart([self] {
        if (!self) return;
        auto blend = std::make_shared<float>(0.f);
        self->gradientTween_ = engine::TweenManager::Main().To(
            [blend] { return *blend; },
            [blend, self](float t) {
                *blend = t;
                engine::Image* image = self ? self->stripImage.Get() : nullptr;
                if (!image) return;
                const engine::Color a = self->startGradientStripColorB, b = self->endGradientStripColorB;
                image->Properties().SetColor(kColorB, {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t,
                                                       a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
            },
            1.f, self->stripColorAnimationDuration);
        self->gradientTween_.SetTarget(self->Owner());
    });
    sequence.Append(open);
    if (engine::Text* text = stripText.Get()) sequence.Join(FadeGraphic(text, 1.f, move));
    if (engine::Image* white = stripWhiteBackground.Get()) sequence.Join(FadeGraphic(white, 1.f, move));
    sequence.AppendInterval(Seconds(stripWaitTime));
    // The sequence does not contain the colour tween, so it has to end it here, before the strip
    // fades.
    sequence.AppendCallback([self] {
        if (self) self->gradientTween_.Kill(false);
    });
    // Without a text an equal interval holds the place, so the sequence keeps its length and the
    // image's fade still has a step to join.
    if (engine::Text* text = stripText.Get())
        sequence.Append(engine::ScaleTo(LocalScale(text->Owner()), {0.f, 0.f, 0.f}, disappear, text->Owner()));
    else
        sequence.AppendInterval(disappear);
    if (engine::Image* image = stripImage.Get()) sequence.Join(FadeGraphic(image, 0.f, disappear));
    // The background has a duration of its own and may finish before or after the strip.
    if (engine::Image* white = stripWhiteBackground.Get())
        sequence.Join(FadeGraphic(white, 0.f, stripBackgroundDisappearDuration));
    sequence.Pause();
    return sequence;
}

}  // namespace ui

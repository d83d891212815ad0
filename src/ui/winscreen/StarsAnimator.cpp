/*
 * Builds one sequence from three per-star sequences that overlap in time. Stars are put back at
 * their start markers at zero size before anything is queued, so the sequence can be built again
 * for each win. A star moves and scales together, and on landing a callback starts its particles,
 * glow and sound. The path setter and that callback hold handles, since the objects may vanish
 * while the tweens run.
 */
#include "ui/winscreen/StarsAnimator.h"

#include <algorithm>

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/scene2d/ParticleSystem.h"
#include "ui/animation/GraphicProperties.h"
#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(StarsAnimator);

namespace {
constexpr char kStartTag = 0;
engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// A missing marker counts as the anchored origin (0, 0).
engine::Vec2 At(const engine::Handle<engine::RectTransform>& marker) {
    const engine::RectTransform* r = marker.Get();
    return r ? r->AnchoredPosition() : engine::Vec2{};
}
}  // namespace

engine::Vec2 StarsAnimator::Bezier(engine::Vec2 s, engine::Vec2 m, engine::Vec2 e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // Halfway from (0, 0) by (0, 100) to (100, 100) the inner lerps give (0, 50) and (50, 100),
    // and the result is (25, 75). The clamp stops a t beyond 0..1 from passing the ends.
    return Lerp(Lerp(s, m, t), Lerp(m, e, t), t);
}

void StarsAnimator::Awake() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) { Hide(); });
    Hide();
}

void StarsAnimator::OnDestroy() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
}

void StarsAnimator::Hide() {
    for (const Star& star : stars)
        if (engine::Image* image = star.image.Get()) image->Owner()->transform.SetLocalScale({0.f, 0.f, 0.f});
}

engine::Sequence StarsAnimator::CreateStarsSequence() {
    for (const Star& star : stars)
        if (engine::Image* image = star.image.Get()) {
            image->GetRectTransform()->SetAnchoredPosition(At(star.startPosition));
            image->Owner()->transform.SetLocalScale({0.f, 0.f, 0.f});
        }
    engine::Sequence sequence = engine::TweenManager::Main().CreateSequence();
    sequence.Join(StarSequence(stars[0]));
    // The insert time counts from the sequence's start: with the defaults the stars set off at 0,
    // 0.2 and 0.4 s and the last lands at 0.9 s.
    sequence.Insert(animationDelay, StarSequence(stars[1]));
    sequence.Insert(animationDelay * 2.f, StarSequence(stars[2]));
    sequence.Pause();
    return sequence;
}

engine::Sequence StarsAnimator::StarSequence(const Star& star) {
    engine::Sequence sequence = engine::TweenManager::Main().CreateSequence();
    engine::Image* image = star.image.Get();
    // A star without an image contributes an empty sequence: no flight, particles or sound.
    if (!image) return sequence;
    engine::SceneObject* moving = image->Owner();
    // The mid point is fixed here, whereas start and end stay handles and are read anew at each
    // step.
    const engine::Vec2 mid = At(star.midPosition);
    engine::Handle<engine::RectTransform> rect(image->GetRectTransform()), start = star.startPosition,
        end = star.endPosition;
    auto progress = std::make_shared<float>(0.f);
    engine::TweenHandle path = engine::TweenManager::Main().To(
        [progress] { return *progress; },
        [progress, rect, start, end, mid](float t) {
            *progress = t;
            if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition(Bezier(At(start), mid, At(end), t));
        },
        1.f, animationDuration);
    path.SetTarget(moving);
    sequence.Append(path);
    sequence.Join(engine::ScaleTo(LocalScale(moving), {4.f, 4.f, 4.f}, animationDuration * 0.5f, moving));
    // Takes over as the growth ends: with 0.5 s, the star is up to 4 by 0.25 s and down to 2 by
    // 0.5 s, when the path arrives.
    sequence.Insert(animationDuration * 0.5f,
                    engine::ScaleTo(LocalScale(moving), {2.f, 2.f, 2.f}, animationDuration * 0.5f, moving));
    engine::Handle<StarsAnimator> self(this);
    engine::Handle<engine::ParticleSystem> particles = star.particles;
    engine::Handle<engine::Image> glow = star.blur;
    sequence.AppendCallback([self, particles, glow] {
        if (engine::ParticleSystem* p = particles.Get()) p->Play();
        if (self) self->MakeStarShine(glow.Get());
    });
    return sequence;
}

void StarsAnimator::MakeStarShine(engine::Image* glow) {
    // Two Yoyo loops go out to the intensity and back to the alpha it began with. A missing glow
    // skips the blink, but the sound still plays.
    if (glow) FadeGraphic(glow, starBlinkIntensity, starBlinkDuration).SetLoops(2, engine::LoopType::Yoyo);
    if (starsLevelCompleteSFX) starsLevelCompleteSFX();
}

engine::Sequence StarsAnimator::FadeStars(float endValue, float duration) {
    engine::Sequence sequence = engine::TweenManager::Main().CreateSequence();
    for (const Star& star : stars)
        if (engine::Image* image = star.image.Get()) sequence.Join(FadeGraphic(image, endValue, duration));
    return sequence;
}

}  // namespace ui

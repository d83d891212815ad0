#include "ui/animation/ShiningStar.h"

#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneObject.h"
#include "ui/animation/GraphicProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ShiningStar);
VIALMIX_REGISTER_TYPE(ParticleEnabler);

namespace {
float Draw(engine::Vec2 range) { return engine::Random::Range(range.x, range.y); }
}  // namespace

engine::Image* ShiningStar::ImageComponent() {
    if (!image_.Raw() && Owner()) image_ = GetComponent<engine::Image>();
    return image_.Get();
}

Rotate* ShiningStar::Rotator() {
    if (!rotator_.Raw() && Owner()) rotator_ = GetComponent<Rotate>();
    return rotator_.Get();
}

void ShiningStar::Awake() {
    engine::Image* image = ImageComponent();
    if (const engine::RectTransform* rect = image ? image->GetRectTransform() : nullptr)
        initialPosition_ = rect->AnchoredPosition();
}

void ShiningStar::Activated() {
    UIBehaviour_Component::Activated();
    // A view reopened before its close finished must not run two rounds.
    engine::RoutineScheduler::Main().Stop(tweenRoutine_);
    tween_.Kill();
    StartRound();
    if (Rotate* r = Rotator()) r->SetEnabled(true);
}

void ShiningStar::Deactivated() {
    UIBehaviour_Component::Deactivated();
    engine::RoutineScheduler::Main().Stop(tweenRoutine_);
    tween_.Kill();
    if (Rotate* r = Rotator()) r->SetEnabled(false);
}

void ShiningStar::StartRound() {
    engine::Image* image = ImageComponent();
    if (!image) return;
    image->color = {1.f, 1.f, 1.f, 0.f};
    if (!sprites.empty())
        image->sprite = sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
    if (engine::RectTransform* rect = image->GetRectTransform()) {
        const float dx = Draw(pixelsRange);
        const float dy = Draw(pixelsRange);
        rect->SetAnchoredPosition(initialPosition_ + engine::Vec2{dx, dy});
    }
    image->SetNativeSize();
    if (Rotate* r = Rotator()) r->SetSpeed(Draw(rotateSpeed));
    // The start delay is kept in the routine handle from the very first
    // round, so a close during it stops the round too.
    engine::Handle<ShiningStar> self(this);
    tweenRoutine_ = engine::RoutineScheduler::Main().CallDelayed(Draw(startDelay), [self] {
        if (auto* star = self.Get()) star->FadeIn();
    });
}

void ShiningStar::FadeIn() {
    engine::Image* image = ImageComponent();
    if (!image) return;
    engine::Handle<ShiningStar> self(this);
    tween_ = FadeGraphic(image, 1.f, Draw(fadeInDuration));
    tween_.OnComplete([self] {
        if (auto* star = self.Get()) star->FadeOut();
    });
}

void ShiningStar::FadeOut() {
    engine::Image* image = ImageComponent();
    if (!image) return;
    engine::Handle<ShiningStar> self(this);
    const float shine = Draw(shineDuration);
    tween_ = FadeGraphic(image, 0.f, Draw(fadeOutDuration));
    tween_.SetDelay(shine).OnComplete([self] {
        if (auto* star = self.Get()) star->StartRound();
    });
}

void ParticleEnabler::Activated() {
    UIBehaviour_Component::Activated();
    if (Owner()) Owner()->SetActive(true);
}

}  // namespace ui

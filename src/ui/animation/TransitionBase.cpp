#include "ui/animation/TransitionBase.h"

#include <stdexcept>

#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/animation/TransformProperties.h"
#include "ui/views/UIBehaviour.h"

namespace ui {

VIALMIX_REGISTER_TYPE(FadeTransition);
VIALMIX_REGISTER_TYPE(MoveTransition);
VIALMIX_REGISTER_TYPE(ScaleTransition);

namespace {
constexpr engine::Vec3 kShown{0.f, 0.f, 0.f};

engine::TweenProperty<float> GroupAlpha(engine::CanvasGroup* group) {
    engine::Handle<engine::CanvasGroup> h(group);
    return {[h] { return h ? h->alpha : 0.f; },
            [h](float a) {
                if (auto* g = h.Get()) g->alpha = a;
            }};
}
// The view's rectangle as the canvas lays it out. A root canvas is sized to
// the screen only when it lays out (draw time, raycasts), so a view hidden in
// its first frame, or after a screen change, would otherwise read a stale
// size and park its content partly on screen.
engine::Vec2 LaidOutSize(engine::SceneObject& owner) {
    auto* rect = owner.GetComponent<engine::RectTransform>();
    if (!rect) return {};
    engine::Canvas* top = owner.GetComponent<engine::Canvas>();
    for (engine::SceneObject* o = owner.Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<engine::Canvas>(); c && c->Enabled()) top = c;
    if (top) top->UpdateLayout();
    return rect->Size();
}
}  // namespace

void TransitionBase::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("areComponentsRequired", areComponentsRequired);
    v.Field("requiredComponents", requiredComponents);
    v.Field("duration", duration);
}

void TransitionBase::InstantShow(UIBehaviour&) {}
void TransitionBase::InstantHide(UIBehaviour&) {}

// Fade

FadeTransition::FadeTransition() {
    areComponentsRequired = true;
    requiredComponents = {"CanvasGroup"};
}

void FadeTransition::Activate(UIBehaviour& view) {
    SetLocalPosition(view.Content(), kShown);
    auto* group = view.GetRequiredComponent<engine::CanvasGroup>();
    if (!group) return;
    view.transitionTween = engine::FadeTo(GroupAlpha(group), 1.f, duration, view.Owner());
    view.transitionTween.SetEase(engine::Ease::Linear);
}

void FadeTransition::Deactivate(UIBehaviour& view) {
    auto* group = view.GetRequiredComponent<engine::CanvasGroup>();
    if (!group) {
        SetLocalPosition(view.Content(), kParkedPosition);
        return;
    }
    engine::Handle<engine::SceneObject> content(view.Content());
    view.transitionTween = engine::FadeTo(GroupAlpha(group), 0.f, duration, view.Owner());
    view.transitionTween.SetEase(engine::Ease::Linear).OnComplete([content] {
        SetLocalPosition(content.Get(), TransitionBase::kParkedPosition);
    });
}

void FadeTransition::InstantShow(UIBehaviour& view) {
    SetLocalPosition(view.Content(), kShown);
    if (auto* group = view.GetRequiredComponent<engine::CanvasGroup>()) group->alpha = 1.f;
}

void FadeTransition::InstantHide(UIBehaviour& view) {
    SetLocalPosition(view.Content(), kParkedPosition);
    if (auto* group = view.GetRequiredComponent<engine::CanvasGroup>()) group->alpha = 0.f;
}

// Move

void MoveTransition::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("direction", direction);
}

engine::Vec3 MoveTransition::InactivePoint(UIBehaviour& view) const {
    const engine::Vec2 size = view.Owner() ? LaidOutSize(*view.Owner()) : engine::Vec2{};
    switch (direction) {
        case Direction::Top: return {0.f, size.y + 100.f, 0.f};
        case Direction::Right: return {size.x + 100.f, 0.f, 0.f};
        case Direction::Bottom: return {0.f, -(size.y + 100.f), 0.f};
        case Direction::Left: return {-(size.x + 100.f), 0.f, 0.f};
    }
    throw std::out_of_range("direction");
}

void MoveTransition::Activate(UIBehaviour& view) {
    if (!view.Content()) return;
    view.transitionTween = engine::MoveTo(LocalPosition(view.Content()), kShown, duration, view.Owner());
    view.transitionTween.SetEase(engine::Ease::Linear);
}

void MoveTransition::Deactivate(UIBehaviour& view) {
    if (!view.Content()) return;
    view.transitionTween = engine::MoveTo(LocalPosition(view.Content()), InactivePoint(view), duration, view.Owner());
    view.transitionTween.SetEase(engine::Ease::Linear);
}

void MoveTransition::InstantShow(UIBehaviour& view) { SetLocalPosition(view.Content(), kShown); }

void MoveTransition::InstantHide(UIBehaviour& view) { SetLocalPosition(view.Content(), InactivePoint(view)); }

// Scale

void ScaleTransition::Activate(UIBehaviour& view) {
    if (!view.Content()) return;
    SetLocalPosition(view.Content(), kShown);
    view.transitionTween = engine::ScaleTo(LocalScale(view.Content()), {1.f, 1.f, 1.f}, duration, view.Owner());
    view.transitionTween.SetEase(engine::Ease::OutBack);
}

void ScaleTransition::Deactivate(UIBehaviour& view) {
    if (!view.Content()) return;
    engine::Handle<engine::SceneObject> content(view.Content());
    view.transitionTween = engine::ScaleTo(LocalScale(view.Content()), {0.f, 0.f, 0.f}, duration, view.Owner());
    view.transitionTween.SetEase(engine::Ease::InBack).OnComplete([content] {
        SetLocalPosition(content.Get(), TransitionBase::kParkedPosition);
    });
}

void ScaleTransition::InstantShow(UIBehaviour& view) {
    SetLocalPosition(view.Content(), kShown);
    SetLocalScale(view.Content(), {1.f, 1.f, 1.f});
}

void ScaleTransition::InstantHide(UIBehaviour& view) {
    SetLocalPosition(view.Content(), kParkedPosition);
    SetLocalScale(view.Content(), {0.f, 0.f, 0.f});
}

}  // namespace ui

/*
 * Drives the visual side of views and states opening and closing. The UIBehaviour_Component parts
 * work through Activated and Deactivated, calling the base first; the menu dimmer subscribes to a
 * view's onOpen and onClose itself, and the sprite swapper to the state system's onStateChanged.
 * Each fading part holds one tween handle and kills it before starting the next fade, so an open
 * that interrupts a close replaces it. Completion callbacks hold handles, because their object may
 * be gone when the fade ends.
 */
#include "ui/views/ViewParts.h"

#include "engine/animation/TweenManager.h"
#include "framework/events/Action.h"
#include "ui/animation/GraphicProperties.h"
#include "ui/animation/TransformProperties.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/UIBehaviour.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIBehaviour_Fader);
VIALMIX_REGISTER_TYPE(UIBehaviour_AnimationCurveFader);
VIALMIX_REGISTER_TYPE(UIBehaviour_EngineEvents);
VIALMIX_REGISTER_TYPE(UIMenuBehaviourFader);
VIALMIX_REGISTER_TYPE(UIStateBasedSpriteSwapper);

// Fader

engine::Image* UIBehaviour_Fader::Img() {
    // Searched on first use and then kept; while the handle is empty, each call searches again.
    if (!img_ && Owner()) img_ = Owner()->GetComponentInChildren<engine::Image>(true);
    return img_.Get();
}

float UIBehaviour_Fader::Duration() const {
    UIBehaviour* view = Behaviour();
    return view ? view->time() : kDefaultDuration;
}

void UIBehaviour_Fader::Activated() {
    UIBehaviour_Component::Activated();
    // A close fade still running would otherwise keep pulling the alpha to 0 and disable the image
    // when it completed.
    fadeTween_.Kill();
    engine::Image* image = Img();
    if (!image) return;
    fadeTween_ = FadeGraphic(image, fadeValue, Duration());
    fadeTween_.SetEase(engine::Ease::Linear);
    image->raycastTarget = true;
    image->SetEnabled(true);
}

void UIBehaviour_Fader::Deactivated() {
    UIBehaviour_Component::Deactivated();
    fadeTween_.Kill();
    engine::Image* image = Img();
    if (!image) return;
    engine::Handle<engine::Image> h(image);
    fadeTween_ = FadeGraphic(image, 0.f, Duration());
    fadeTween_.SetEase(engine::Ease::Linear).OnComplete([h] {
        if (auto* i = h.Get()) i->SetEnabled(false);
    });
    // Switched off as the fade starts, not when it ends, so the fading image no longer takes
    // raycasts.
    image->raycastTarget = false;
}

// Curve fader

engine::Image* UIBehaviour_AnimationCurveFader::Img() {
    if (!img_ && Owner()) img_ = Owner()->GetComponentInChildren<engine::Image>(true);
    return img_.Get();
}

void UIBehaviour_AnimationCurveFader::Activated() {
    UIBehaviour_Component::Activated();
    tween_.Kill();
    engine::Image* image = Img();
    if (!image) return;
    animating_ = true;
    // Each open starts from transparent, even when it interrupts a close that had only faded
    // halfway.
    image->color.a = 0.f;
    engine::Handle<UIBehaviour_AnimationCurveFader> self(this);
    tween_ = FadeGraphic(image, fade, fadeDuration);
    tween_.SetEase(fadeCurve).OnComplete([self] {
        if (auto* s = self.Get()) s->animating_ = false;
    });
    image->raycastTarget = true;
}

void UIBehaviour_AnimationCurveFader::Deactivated() {
    UIBehaviour_Component::Deactivated();
    tween_.Kill();
    engine::Image* image = Img();
    if (!image) return;
    animating_ = true;
    engine::Handle<UIBehaviour_AnimationCurveFader> self(this);
    tween_ = FadeGraphic(image, 0.f, unfadeDuration);
    // Only the flag changes at the end: unlike UIBehaviour_Fader, the image stays enabled at alpha
    // 0.
    tween_.SetEase(unfadeCurve).OnComplete([self] {
        if (auto* s = self.Get()) s->animating_ = false;
    });
    image->raycastTarget = false;
}

void UIBehaviour_AnimationCurveFader::OnDisable() {
    tween_.Kill();
    // Cleared here rather than left to the completion callback of the tween just killed; otherwise
    // IsAnimating could stay true.
    animating_ = false;
}

// Engine events

void UIBehaviour_EngineEvents::Activated() {
    UIBehaviour_Component::Activated();
    onActivated.Invoke();
}

void UIBehaviour_EngineEvents::Deactivated() {
    UIBehaviour_Component::Deactivated();
    onDeactivated.Invoke();
}

// Menu dimmer

namespace {
// Only the addresses matter: together with the target they identify a listener, which is why
// OnDisable can remove one by passing an empty lambda.
constexpr char kOpenTag = 0, kCloseTag = 0;
}

// With overrideBehaviour set, the given view is used even if it is empty, with no fallback to the
// parents. Otherwise the parent search runs once, and its result is kept even when nothing was
// found.
UIBehaviour* UIMenuBehaviourFader::Followed() {
    if (overrideBehaviour) return overridenBehaviour.Get();
    if (!looked_ && Owner()) {
        behaviour_ = Owner()->GetComponentInParent<UIBehaviour>(true);
        looked_ = true;
    }
    return behaviour_.Get();
}

void UIMenuBehaviourFader::OnEnable() {
    UIBehaviour* view = Followed();
    if (!view) return;
    view->onOpen += framework::Listener<>::ForTarget(this, &kOpenTag, [this] { Opened(); });
    view->onClose += framework::Listener<>::ForTarget(this, &kCloseTag, [this] { Closed(); });
    // Remembered so that OnDisable unsubscribes from this same view, even if the override fields
    // change in the meantime.
    listened_ = view;
}

void UIMenuBehaviourFader::OnDisable() {
    if (auto* view = listened_.Get()) {
        view->onOpen -= framework::Listener<>::ForTarget(this, &kOpenTag, [] {});
        view->onClose -= framework::Listener<>::ForTarget(this, &kCloseTag, [] {});
    }
    listened_ = nullptr;
}

void UIMenuBehaviourFader::Opened() {
    engine::Image* image = ThisImage();
    if (!image) return;
    // Stops a closing fade, whose completion would turn raycastTarget off again under the open
    // view.
    tween_.Kill();
    image->raycastTarget = true;
    tween_ = FadeGraphic(image, darkAlpha, kFadeDuration);
}

void UIMenuBehaviourFader::Closed() {
    engine::Image* image = ThisImage();
    if (!image) return;
    tween_.Kill();
    engine::Handle<engine::Image> h(image);
    tween_ = FadeGraphic(image, 0.f, kFadeDuration);
    tween_.OnComplete([h] {
        // Raycasts are released only once the fade has ended, so the dimmer still catches touches
        // while it fades out.
        if (auto* i = h.Get()) i->raycastTarget = false;
    });
}

// State marker

namespace {
framework::Listener<UIStateBase*, bool> SwapperListener(UIStateBasedSpriteSwapper* self) {
    return framework::Listener<UIStateBase*, bool>::Bind(self, &UIStateBasedSpriteSwapper::OnStateChanged);
}
}  // namespace

void UIStateBasedSpriteSwapper::OnEnable() {
    if (activeState && activeState->System()) activeState->System()->onStateChanged += SwapperListener(this);
}

void UIStateBasedSpriteSwapper::OnDisable() {
    if (activeState && activeState->System()) activeState->System()->onStateChanged -= SwapperListener(this);
}

void UIStateBasedSpriteSwapper::OnStateChanged(UIStateBase* state, bool) {
    // The flag is ignored, so a popup state announced over activeState turns the marker inactive
    // like any other state.
    bool active = state == activeState;
    // Only a switch between active and inactive goes on: moving from one other state to another
    // restarts no tween.
    if (active == currentActive_) return;
    SetImage(active ? activeSprite : inactiveSprite);
    engine::SceneObject* target = moveTarget.Get();
    // An empty material name is set while active, and `mat` comes back when inactive; with `mat`
    // empty the material is left alone.
    if (!mat.empty() && target)
        if (auto* image = target->GetComponent<engine::Image>()) image->material = active ? std::string() : mat;
    if (usePosition && target) {
        engine::Vec3 p = GetLocalPosition(target);
        // Only the height is animated; x and z keep their present values.
        p.y = active ? activePosition : inactivePosition;
        engine::MoveTo(LocalPosition(target), p, time, target);
    }
    if (useScale && target) {
        float s = active ? activeScale : inactiveScale;
        engine::ScaleTo(LocalScale(target), {s, s, s}, time, target);
    }
    currentActive_ = active;
}

}  // namespace ui

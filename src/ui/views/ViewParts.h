#pragma once
// General-purpose parts of a view and components that follow views or states.
// - UIBehaviour_Fader: fades its image to fadeValue over the view's transition
//   time (0.33 s outside a view) on open, to 0 on close; a raycast target only
//   while shown, disabled once faded out.
// - UIBehaviour_AnimationCurveFader: the same with its own durations and
//   curves, from alpha 0 on open; IsAnimating while a fade runs.
// - UIBehaviour_EngineEvents: raises its wired events on open and close.
// - UIMenuBehaviourFader: dims the screen behind a view to darkAlpha while the
//   view is open (0.33 s fades).
// - UIStateBasedSpriteSwapper: marks whether one state is the last announced.

#include <string>

#include "engine/animation/AnimationCurve.h"
#include "engine/gui/Image.h"
#include "engine/animation/TweenHandle.h"
#include "framework/events/EngineEvent.h"
#include "ui/views/ImageElement.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UIStateBase;

class UIBehaviour_Fader : public UIBehaviour_Component {
    VIALMIX_TYPE(UIBehaviour_Fader, UIBehaviour_Component)
public:
    static constexpr float kDefaultDuration = 0.33f;
    void Activated() override;
    void Deactivated() override;
    engine::Image* Img();

    float fadeValue = 0.5f;

private:
    float Duration() const;
    engine::Handle<engine::Image> img_;
    engine::TweenHandle fadeTween_;
};

class UIBehaviour_AnimationCurveFader : public UIBehaviour_Component {
    VIALMIX_TYPE(UIBehaviour_AnimationCurveFader, UIBehaviour_Component)
public:
    void Activated() override;
    void Deactivated() override;
    bool IsAnimating() const { return animating_; }

    float fade = 1.f;
    engine::AnimationCurve fadeCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    engine::AnimationCurve unfadeCurve = engine::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float fadeDuration = 0.3f;
    float unfadeDuration = 0.3f;

protected:
    void OnDisable() override;

private:
    engine::Image* Img();
    engine::Handle<engine::Image> img_;
    engine::TweenHandle tween_;
    bool animating_ = false;
};

class UIBehaviour_EngineEvents : public UIBehaviour_Component {
    VIALMIX_TYPE(UIBehaviour_EngineEvents, UIBehaviour_Component)
public:
    void Activated() override;
    void Deactivated() override;
    framework::EngineEvent<> onActivated;
    framework::EngineEvent<> onDeactivated;
};

class UIMenuBehaviourFader : public ImageElement {
    VIALMIX_TYPE(UIMenuBehaviourFader, ImageElement)
public:
    static constexpr float kFadeDuration = 0.33f;
    float darkAlpha = 0.5f;
    bool overrideBehaviour = false;
    engine::Handle<UIBehaviour> overridenBehaviour;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    UIBehaviour* Followed();
    void Opened();
    void Closed();
    engine::Handle<UIBehaviour> behaviour_;
    bool looked_ = false;
    engine::Handle<UIBehaviour> listened_;
    engine::TweenHandle tween_;
};

class UIStateBasedSpriteSwapper : public ImageElement {
    VIALMIX_TYPE(UIStateBasedSpriteSwapper, ImageElement)
public:
    std::string mat;  // material used while inactive; "" for none
    UIStateBase* activeState = nullptr;
    std::string activeSprite, inactiveSprite;
    engine::Handle<engine::SceneObject> moveTarget;
    bool usePosition = false;
    float activePosition = 0.f, inactivePosition = 0.f;
    bool useScale = false;
    float activeScale = 1.f, inactiveScale = 1.f;
    float time = 0.f;

    void OnStateChanged(UIStateBase* state, bool isPopup);
    bool CurrentActive() const { return currentActive_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool currentActive_ = false;
};

}  // namespace ui

#pragma once
// One element's open or close animation inside a view (held by UIAnimatable).

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/animation/TweenHandle.h"
#include "engine/animation/Sequence.h"

namespace ui {

class AnimationController;

class UIAnimationBase {
public:
    virtual ~UIAnimationBase() = default;
    // The running tween; `index` is the element's place in its view.
    virtual engine::TweenHandle Play(int index, bool backwards) = 0;
    // Applies the animation's first value at once (after Play).
    virtual void SetStartValue(bool backwards);
    // Ends whatever Play left running besides the returned tween.
    virtual void Stop();
};

// Scales the target from 0 to 1 (1 to 0 backwards) in 0.2 s, out-back, the
// element at `index` starting index x 0.025 s later (no stagger backwards).
class UIAnimation_Scale : public UIAnimationBase {
public:
    static constexpr float START_VALUE = 0.f;
    static constexpr float END_VALUE = 1.f;
    static constexpr float DURATION = 0.2f;
    static constexpr float STAGGER = 0.025f;

    explicit UIAnimation_Scale(engine::SceneObject* t = nullptr) : target(t) {}
    engine::TweenHandle Play(int index, bool backwards) override;
    void SetStartValue(bool backwards) override;

    engine::Handle<engine::SceneObject> target;
};

// Drives a controller's sequence under manual update: a number runs 0..1
// (1..0 backwards) over the sequence's whole duration, and the sequence is
// moved to that fraction of its duration, so it plays in real time whatever
// its length.
class UIAnimation_AnimationController : public UIAnimationBase {
public:
    explicit UIAnimation_AnimationController(AnimationController* c = nullptr);
    engine::TweenHandle Play(int index, bool backwards) override;
    void Stop() override;

    engine::Handle<AnimationController> animationController;

private:
    engine::Sequence sequence_;
};

}  // namespace ui

#pragma once
// An element of a view with its own open and close animation. The view calls
// Open with the element's place among its animated elements and the view's
// transition time, and Close on closing. Without an open animation the
// element scales in (UIAnimation_Scale on itself).

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "ui/animation/UIAnimationBase.h"

namespace ui {

class UIAnimatable : public engine::Component {
    VIALMIX_TYPE(UIAnimatable, engine::Component)
public:
    // Stops a pending delayed open and the running tween, then plays the open
    // animation, after `time` seconds when addOpenTimeDelay is set.
    void Open(int index, float time);
    // Stops a pending open and the running tween, then plays the open
    // animation backwards (closePlayBackwards) or the close animation.
    void Close(int index);

    virtual void SetDefaultOpenAnimation();
    virtual void PlayOpenTween(int index);

    std::unique_ptr<UIAnimationBase> openAnimation;
    std::unique_ptr<UIAnimationBase> closeAnimation;
    bool addOpenTimeDelay = false;
    bool closePlayBackwards = false;

    engine::TweenHandle currentTween() const { return currentTween_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StopRunning();

    engine::RoutineHandle openRoutine_;
    engine::TweenHandle currentTween_;
};

}  // namespace ui

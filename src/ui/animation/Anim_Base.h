#pragma once
// A designer-placed tween component: animates one property of one target as a
// parameter asset describes. Steps of an AnimationController and the views'
// open animations build tweens through Play and chain them.

#include "engine/core/Component.h"
#include "engine/animation/TweenHandle.h"
#include "ui/animation/Param_Base.h"

namespace ui {

class Anim_Base : public engine::Component {
    VIALMIX_TYPE(Anim_Base, engine::Component)
public:
    // Whether `parameters` (possibly null) suits this kind.
    virtual bool CheckParameter(const Param_Base* parameters) const = 0;
    // Builds the tween (playing by itself from the next tween update unless a
    // sequence takes it); an inactive handle when nothing can be built.
    virtual engine::TweenHandle Play(const Param_Base* parameters) = 0;
    // Puts the animated property back to its start; nothing in the base.
    virtual void ResetAnimation(const Param_Base* parameters);
    // Play, dropping the handle.
    virtual void SimplePlay(const Param_Base* parameters);

protected:
    Anim_Base() = default;
};

}  // namespace ui

/*
 * Default behaviour for tween kinds that override only CheckParameter and Play.
 */
#include "ui/animation/Anim_Base.h"

namespace ui {

void Anim_Base::ResetAnimation(const Param_Base*) {}

void Anim_Base::SimplePlay(const Param_Base* parameters) { (void)Play(parameters); }

}  // namespace ui

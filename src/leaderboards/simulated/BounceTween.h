#pragma once
// Uniform scale tweens with the bounce eases the level-end effects use (the
// engine's eases stop at back). A tween of no duration sets the scale at once
// and ends any scale tween on the object, so nothing grows it back.

#include "engine/animation/TweenHandle.h"
#include "engine/core/SceneObject.h"

namespace leaderboards {

enum class ScaleEase { Linear, InBounce, OutBounce };

float EvaluateScaleEase(ScaleEase ease, float t);

// `object`'s local scale to `scale` on every axis in `duration` seconds.
engine::TweenHandle ScaleUniform(engine::SceneObject* object, float scale, float duration, ScaleEase ease);

}  // namespace leaderboards

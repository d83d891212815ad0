#pragma once
// Ready-made tweens of the properties game objects usually animate. Each takes
// the property as a getter/setter pair (UI and scene types provide their own
// TweenProperty makers) and the target the tween belongs to: the tween stops
// silently once that object is gone or inactive, and kill-by-target finds it.

#include <cstdint>
#include <functional>

#include "engine/animation/TweenManager.h"

namespace engine {

template <class T>
struct TweenProperty {
    std::function<T()> get;
    std::function<void(T)> set;
};

// A plain alpha (a canvas group's, say).
TweenHandle FadeTo(TweenProperty<float> alpha, float endAlpha, float duration, TweenTarget target = {},
                   TweenManager& manager = TweenManager::Main());
// The alpha of a colour; red, green and blue are read fresh at each step, so
// a colour tween running alongside is not undone.
TweenHandle FadeTo(TweenProperty<Color> color, float endAlpha, float duration, TweenTarget target = {},
                   TweenManager& manager = TweenManager::Main());
TweenHandle ColorTo(TweenProperty<Color> color, Color end, float duration, TweenTarget target = {},
                    TweenManager& manager = TweenManager::Main());
TweenHandle MoveTo(TweenProperty<Vec3> position, Vec3 end, float duration, TweenTarget target = {},
                   TweenManager& manager = TweenManager::Main());
// A z rotation in degrees.
TweenHandle RotateTo(TweenProperty<float> zDegrees, float endDegrees, float duration,
                     RotateMode mode = RotateMode::Shortest, TweenTarget target = {},
                     TweenManager& manager = TweenManager::Main());
TweenHandle ScaleTo(TweenProperty<Vec3> scale, Vec3 end, float duration, TweenTarget target = {},
                    TweenManager& manager = TweenManager::Main());
TweenHandle PunchScale(TweenProperty<Vec3> scale, Vec3 punch, float duration, int vibrato = 10,
                       float elasticity = 1.f, TweenTarget target = {}, TweenManager& manager = TweenManager::Main());
TweenHandle ShakePosition(TweenProperty<Vec3> position, float duration, Vec3 strength, int vibrato = 10,
                          float randomness = 90.f, bool snapping = false, bool fadeOut = true, std::uint32_t seed = 0,
                          TweenTarget target = {}, TweenManager& manager = TweenManager::Main());
// UI rectangles: anchored position and size as 2D vectors.
TweenHandle AnchorPosTo(TweenProperty<Vec2> anchoredPosition, Vec2 end, float duration, TweenTarget target = {},
                        TweenManager& manager = TweenManager::Main());
TweenHandle SizeTo(TweenProperty<Vec2> size, Vec2 end, float duration, TweenTarget target = {},
                   TweenManager& manager = TweenManager::Main());

}  // namespace engine

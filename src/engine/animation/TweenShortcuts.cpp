/*
 * Each shortcut unpacks a property's getter and setter, hands them to the given manager's To,
 * RotateZ, Punch or Shake, and tags the resulting tween with the target before returning its
 * handle. Nothing is animated or stored here: the manager reads and writes the property later,
 * through the functions moved into it. Whatever those functions capture must therefore stay valid
 * while the tween can still run.
 */
#include "engine/animation/TweenShortcuts.h"

namespace engine {

// Arguments arrive by value, so moving them on avoids copying the std::function objects and
// whatever they capture.
TweenHandle FadeTo(TweenProperty<float> alpha, float endAlpha, float duration, TweenTarget target,
                   TweenManager& manager) {
    return manager.To(std::move(alpha.get), std::move(alpha.set), endAlpha, duration).SetTarget(std::move(target));
}

// Fades one channel of a colour by wrapping the colour accessors in a float getter and setter, so
// the manager runs a plain float tween.
TweenHandle FadeTo(TweenProperty<Color> color, float endAlpha, float duration, TweenTarget target,
                   TweenManager& manager) {
    // Both lambdas need the getter. This copy serves the first, which leaves color.get intact to
    // be moved into the second.
    auto get = color.get;
    // The declared std::function<float()> type selects the float overload of To. With an empty
    // getter the fade starts from alpha 0.
    std::function<float()> getAlpha = [get] { return get ? get().a : 0.f; };
    std::function<void(float)> setAlpha = [get = std::move(color.get), set = std::move(color.set)](float a) {
        // Only alpha is replaced in the colour just read. If another tween has made it (0.2, 0.4,
        // 0.6, 1), a step to 0.5 writes (0.2, 0.4, 0.6, 0.5).
        Color c = get ? get() : Color{};
        c.a = a;
        if (set) set(c);
    };
    return manager.To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration).SetTarget(std::move(target));
}

TweenHandle ColorTo(TweenProperty<Color> color, Color end, float duration, TweenTarget target, TweenManager& manager) {
    return manager.To(std::move(color.get), std::move(color.set), end, duration).SetTarget(std::move(target));
}

TweenHandle MoveTo(TweenProperty<Vec3> position, Vec3 end, float duration, TweenTarget target,
                   TweenManager& manager) {
    return manager.To(std::move(position.get), std::move(position.set), end, duration).SetTarget(std::move(target));
}

TweenHandle RotateTo(TweenProperty<float> zDegrees, float endDegrees, float duration, RotateMode mode,
                     TweenTarget target, TweenManager& manager) {
    // The mode matters when the angles are far apart: from 350 to 10 degrees, Shortest turns 20
    // degrees forward, while FullTurns goes back through 340.
    return manager.RotateZ(std::move(zDegrees.get), std::move(zDegrees.set), endDegrees, duration, mode)
        .SetTarget(std::move(target));
}

TweenHandle ScaleTo(TweenProperty<Vec3> scale, Vec3 end, float duration, TweenTarget target, TweenManager& manager) {
    return manager.To(std::move(scale.get), std::move(scale.set), end, duration).SetTarget(std::move(target));
}

TweenHandle PunchScale(TweenProperty<Vec3> scale, Vec3 punch, float duration, int vibrato, float elasticity,
                       TweenTarget target, TweenManager& manager) {
    return manager.Punch(std::move(scale.get), std::move(scale.set), punch, duration, vibrato, elasticity)
        .SetTarget(std::move(target));
}

TweenHandle ShakePosition(TweenProperty<Vec3> position, float duration, Vec3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut, std::uint32_t seed, TweenTarget target,
                          TweenManager& manager) {
    return manager
        .Shake(std::move(position.get), std::move(position.set), duration, strength, vibrato, randomness, snapping,
               fadeOut, seed)
        .SetTarget(std::move(target));
}

TweenHandle AnchorPosTo(TweenProperty<Vec2> anchoredPosition, Vec2 end, float duration, TweenTarget target,
                        TweenManager& manager) {
    return manager.To(std::move(anchoredPosition.get), std::move(anchoredPosition.set), end, duration)
        .SetTarget(std::move(target));
}

TweenHandle SizeTo(TweenProperty<Vec2> size, Vec2 end, float duration, TweenTarget target, TweenManager& manager) {
    return manager.To(std::move(size.get), std::move(size.set), end, duration).SetTarget(std::move(target));
}

}  // namespace engine

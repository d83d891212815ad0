/*
 * Adds bounce eases by tweening a plain progress value from 0 to 1 and turning it into a scale in
 * the setter. ScaleUniform builds that tween, and EvaluateScaleEase shapes each step.
 */
#include "leaderboards/simulated/BounceTween.h"

#include <memory>

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"

namespace leaderboards {

namespace {

// Four parabolas that meet at 1. With d = 2.75, n equals d * d, so the first arc reaches 1 at t =
// 1/d; the next starts there with n * (0.5/d)^2 + 0.75 = 0.25 + 0.75 = 1. At t = 1 the last gives
// 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float EvaluateScaleEase(ScaleEase ease, float t) {
    switch (ease) {
        // The out curve turned round in time and value, so it still runs from 0 to 1.
        case ScaleEase::InBounce: return 1.f - OutBounce(1.f - t);
        case ScaleEase::OutBounce: return OutBounce(t);
        default: return t;
    }
}

engine::TweenHandle ScaleUniform(engine::SceneObject* object, float scale, float duration, ScaleEase ease) {
    if (!object) return {};
    if (duration <= 0.f) {
        // A tween still running would overwrite the scale set below at its next step.
        engine::TweenManager::Main().Kill(engine::TweenTarget(object));
        object->transform.SetLocalScale({scale, scale, scale});
        return {};
    }
    struct Run {
        engine::Vec3 from;
        float t = 0.f;
    };
    // Shared by getter and setter, which both outlive this call.
    auto run = std::make_shared<Run>();
    run->from = object->transform.LocalScale();
    engine::Handle<engine::SceneObject> h(object);
    engine::TweenProperty<float> progress{[run] { return run->t; },
                                          [run, h, scale, ease](float t) {
                                              run->t = t;
                                              engine::SceneObject* o = h.Get();
                                              if (!o) return;
                                              const float k = EvaluateScaleEase(ease, t);
                                              const engine::Vec3 f = run->from;
                                              // Each axis starts from its own scale: from 2 to 0
                                              // at k = 0.75 gives 0.5.
                                              o->transform.SetLocalScale({f.x + (scale - f.x) * k, f.y + (scale - f.y) * k,
                                                                          f.z + (scale - f.z) * k});
                                          }};
    engine::TweenHandle tween = engine::FadeTo(progress, 1.f, duration, object);
    // The bounce is applied in the setter; any other ease here would bend the curve twice.
    tween.SetEase(engine::Ease::Linear);
    return tween;
}

}  // namespace leaderboards

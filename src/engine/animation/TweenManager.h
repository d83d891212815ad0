#pragma once
// engine/animation: value tweens, eases and animation curves, sequences, and
// the shortcuts that tween scene objects. Uses core only.
//
// Owns and advances every tween and sequence. The frame loop calls
// Main().Advance once per frame in the tween phase; tests may own a manager.
// A new tween or sequence starts playing at the next Advance unless it is
// paused, set to manual update or placed in a sequence. Running tweens cost no
// heap allocation per frame: tween objects are pooled and reused.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/animation/Sequence.h"
#include "engine/core/Time.h"
#include "engine/animation/TweenHandle.h"

namespace engine {

// How a z-rotation reaches its end angle (values are the data files' numbers).
enum class RotateMode {
    Shortest = 0,   // the shorter way round, never more than 180 degrees
    FullTurns = 1,  // straight from the current angle to the end angle, beyond 360 allowed
};

class TweenManager {
public:
    static TweenManager& Main();

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Moves every playing tween by the frame's delta (scaled or unscaled per
    // tween) times the global time scale.
    void Advance(const Time& time);

    // Multiplies every tween's time. 0 freezes them; a negative scale moves
    // them backwards (never before their start). Both are applied but logged
    // as a warning, since they are rarely meant.
    void SetTimeScale(float scale);
    float TimeScale() const;

    // To-value tweens: the start value is read through the getter when the
    // tween starts; every step writes through the setter.
    TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    TweenHandle To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue, float duration);
    TweenHandle To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float duration);
    TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
    // An angle in degrees (a z rotation).
    TweenHandle RotateZ(std::function<float()> getter, std::function<void(float)> setter, float endDegrees,
                        float duration, RotateMode mode = RotateMode::Shortest);
    // Springs away by `punch` and back, `vibrato` oscillations per second,
    // the swings past the start scaled by `elasticity` (0..1); ends at the start.
    TweenHandle Punch(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 punch, float duration,
                      int vibrato = 10, float elasticity = 1.f);
    // Jitters around the start value by up to `strength` per axis, `vibrato`
    // jumps per second, each direction at most `randomness` degrees off the
    // reverse of the previous; `fadeOut` shrinks the jumps towards the end,
    // `snapping` rounds to whole units. The same seed gives the same path.
    // Ends at the start value.
    TweenHandle Shake(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration, Vec3 strength,
                      int vibrato = 10, float randomness = 90.f, bool snapping = false, bool fadeOut = true,
                      std::uint32_t seed = 0);

    Sequence CreateSequence();

    // Kills every tween (nested ones too) with this target; returns how many.
    int Kill(const TweenTarget& target, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens and sequences not yet completed or killed, nested ones included.
    int ActiveCount() const;
    // Pre-sizes the pool so that many tweens can be created without growing it.
    void Reserve(std::size_t count);

    struct Data;

private:
    friend class TweenHandle;
    friend class Sequence;
    std::unique_ptr<Data> data_;
};

}  // namespace engine

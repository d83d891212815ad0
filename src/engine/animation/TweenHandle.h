#pragma once
// A safe reference to one running tween or sequence. Tween objects are pooled
// by their TweenManager and reused; a handle carries the slot's generation, so
// once its tween has completed or been killed every call through it is a
// harmless no-op and every query reads "inactive" / 0.

#include <cstdint>
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"
#include "engine/core/Object.h"

namespace engine {

class TweenManager;

// How a tween or sequence repeats. Values are the data files' numbers.
enum class LoopType {
    Restart = 0,      // jump back to the start each loop
    Yoyo = 1,         // play forward, then backward, ...
    Incremental = 2,  // each loop continues from where the previous one ended
};

// What a tween belongs to, for kill-by-target and lifetime. An object target is
// held by a liveness-checked handle: the tween stops silently (no callbacks)
// at its next advance once the object is no longer alive, active and enabled.
// An opaque target (a material, a plain struct) only serves kill-by-target.
struct TweenTarget {
    Handle<Object> object;
    const void* opaque = nullptr;

    TweenTarget() = default;
    TweenTarget(Handle<Object> handle) : object(std::move(handle)) {}
    TweenTarget(Object* o) : object(o) {}
    static TweenTarget Opaque(const void* id) {
        TweenTarget t;
        t.opaque = id;
        return t;
    }

    bool Empty() const { return object.Raw() == nullptr && opaque == nullptr; }
    // Identity comparison; stays valid after the object died.
    bool operator==(const TweenTarget& other) const {
        return object.Raw() == other.object.Raw() && opaque == other.opaque;
    }
};

class TweenHandle {
public:
    TweenHandle() = default;

    // True until the tween completes (tweens free themselves then) or is killed.
    bool IsActive() const;
    // Active, not paused and not nested (nested ones move only with their parent).
    bool IsPlaying() const;

    // Settings. Call them before the tween starts (its first advance); later
    // changes to timing are allowed but may jump the value.
    TweenHandle& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // The curve is read over 0..its last key's time as the tween runs 0..1.
    TweenHandle& SetEase(const AnimationCurve& curve);
    TweenHandle& SetDelay(float seconds);
    // loops: repetitions, -1 for endless (an endless nested tween plays once).
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The duration given at creation is read as units per second; the real
    // duration is |end - start| / speed, measured when the tween starts.
    TweenHandle& SetSpeedBased(bool speedBased = true);
    // Move with the frame's unscaled delta (the global tween time scale still applies).
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    TweenHandle& SetTarget(TweenTarget target);
    // Advance ignores it; only ManualUpdate and Goto move it.
    TweenHandle& SetManualUpdate(bool manual = true);
    // Start: once, when the first advance after the delay begins it.
    // Update: after every change of value. Complete: when the last loop ends.
    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);

    void Pause();
    void Play();
    // With complete: jump to the end values (for endless loops, the end of the
    // current loop) and fire the complete callback; a sequence's own inserted
    // callbacks are not fired by the jump. Without: stop where it stands.
    void Kill(bool complete = false);
    // Jump to `time` seconds (loops included, delay skipped) without firing a
    // sequence's inserted callbacks. Reaching the end completes the tween.
    void Goto(float time);
    // Move by `deltaTime` seconds as one advance would (for manual-update tweens).
    void ManualUpdate(float deltaTime);

    // Seconds; with loops: +infinity for endless. A speed-based tween reads 0
    // until it has started. 0 for an inactive handle.
    float Duration(bool includeLoops = true) const;
    // Position in seconds, delay excluded; without loops: within the current loop.
    float Elapsed(bool includeLoops = true) const;

    bool operator==(const TweenHandle& other) const = default;

protected:
    friend class TweenManager;
    friend class Sequence;
    TweenHandle(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenManager* manager_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine

#pragma once
// A timeline of tweens, nested sequences, intervals and callbacks that plays as
// one tween. Build it before it starts (its first advance): once started its
// contents are fixed and further building is refused with a warning. A tween
// or sequence placed inside stops being advanced on its own; it must not have
// started yet and may sit in only one sequence.

#include <functional>

#include "engine/animation/TweenHandle.h"

namespace engine {

class Sequence : public TweenHandle {
public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the start time of the element appended, prepended or inserted last.
    Sequence& Join(const TweenHandle& tween);
    // At 0, moving everything already there later by the tween's length.
    Sequence& Prepend(const TweenHandle& tween);
    // At an absolute time; the timeline grows if the tween ends later.
    Sequence& Insert(float atTime, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    // Callbacks fire when the playhead passes their time, in either direction.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    friend class TweenManager;
    using TweenHandle::TweenHandle;
};

}  // namespace engine

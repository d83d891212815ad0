/*
 * Builds a sequence's timeline as entries sorted by start time. A build call looks up the still
 * unstarted record, lets AddChild adopt the tween and report its length, then places an entry and
 * updates two running values. Those are the timeline's duration, where Append continues, and
 * lastInsert, where Join starts. A refused call leaves the timeline as it was and still returns
 * the sequence, so chains go on.
 */
#include "engine/animation/Sequence.h"

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "engine/animation/TweenManagerData.h"

namespace engine {

using tweendetail::Entry;
using tweendetail::Node;

namespace {
constexpr const char* kStarted = "Sequence already started: it can no longer be changed";

// The sequence's record when it can still be built, else null (with a warning
// when it is alive but already playing).
Node* Buildable(TweenManager* manager, TweenManager::Data* data, std::uint32_t index, std::uint32_t generation) {
    Node* n = manager ? data->LookupActive(index, generation) : nullptr;
    if (n && n->started) {
        LogWarning(kStarted);
        return nullptr;
    }
    return n;
}

void ShiftEntries(Node& s, double by) {
    for (Entry& e : s.entries) e.start += by;
}
}  // namespace

#define VIALMIX_DATA() (manager_ ? manager_->data_.get() : nullptr)
#define VIALMIX_SEQ() Buildable(manager_, VIALMIX_DATA(), index_, generation_)

Sequence& Sequence::Append(const TweenHandle& tween) {
    Node* s = VIALMIX_SEQ();
    double length = 0.0;
    if (!s || !manager_->data_->AddChild(index_, tween.manager_, tween.index_, tween.generation_, length)) return *this;
    const double start = s->duration;
    // A 1.5 s tween appended to a 2 s timeline starts at 2 and makes the duration 3.5.
    manager_->data_->InsertEntry(*s, Entry{start, tween.index_, tween.generation_, {}});
    s->lastInsert = start;
    s->duration = start + length;
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Node* s = VIALMIX_SEQ();
    double length = 0.0;
    if (!s || !manager_->data_->AddChild(index_, tween.manager_, tween.index_, tween.generation_, length)) return *this;
    const double start = s->lastInsert;
    manager_->data_->InsertEntry(*s, Entry{start, tween.index_, tween.generation_, {}});
    // lastInsert stays put, so several joins in a row share one start.
    s->duration = std::max(s->duration, start + length);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    Node* s = VIALMIX_SEQ();
    double length = 0.0;
    if (!s || !manager_->data_->AddChild(index_, tween.manager_, tween.index_, tween.generation_, length)) return *this;
    // Shifting waits until AddChild has succeeded, because it needs the length and a refusal must
    // move nothing.
    ShiftEntries(*s, length);
    // Goes in front directly: with a zero length the old entries still start at 0, and InsertEntry
    // would place this one behind them.
    s->entries.insert(s->entries.begin(), Entry{0.0, tween.index_, tween.generation_, {}});
    s->lastInsert = 0.0;
    s->duration += length;
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    Node* s = VIALMIX_SEQ();
    double length = 0.0;
    if (!s || !manager_->data_->AddChild(index_, tween.manager_, tween.index_, tween.generation_, length)) return *this;
    const double start = std::max(0.0, static_cast<double>(atTime));
    manager_->data_->InsertEntry(*s, Entry{start, tween.index_, tween.generation_, {}});
    s->lastInsert = start;
    s->duration = std::max(s->duration, start + length);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (Node* s = VIALMIX_SEQ()) {
        // After a 1 s interval on a 2 s timeline, Join starts at 2 but Append at 3.
        s->lastInsert = s->duration;
        s->duration += std::max(0.f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Node* s = VIALMIX_SEQ()) {
        const double by = std::max(0.f, seconds);
        ShiftEntries(*s, by);
        s->lastInsert = 0.0;
        s->duration += by;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Node* s = VIALMIX_SEQ();
    // An empty callback is refused because playback takes an entry without one for a tween, here
    // slot 0.
    if (s && callback) manager_->data_->InsertEntry(*s, Entry{s->duration, 0, 0, std::move(callback)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    Node* s = VIALMIX_SEQ();
    if (!s || !callback) return *this;
    const double at = std::max(0.0, static_cast<double>(atTime));
    manager_->data_->InsertEntry(*s, Entry{at, 0, 0, std::move(callback)});
    // Growing the timeline lets the playhead reach a callback placed past the end.
    s->duration = std::max(s->duration, at);
    return *this;
}

#undef VIALMIX_SEQ
#undef VIALMIX_DATA

}  // namespace engine

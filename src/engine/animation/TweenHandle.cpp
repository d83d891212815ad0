/*
 * Turns calls on a handle into changes to a pooled record. Each method first looks the record up
 * by slot and generation and does nothing when it is gone or killed. Settings are written straight
 * into the record and read at the next start or advance, while Kill, Goto and ManualUpdate pass on
 * to the manager's data. Pausing or moving a nested tween is refused, since its sequence decides
 * its position.
 */
#include "engine/animation/TweenHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineLog.h"
#include "engine/animation/TweenManagerData.h"

namespace engine {

using tweendetail::Node;

namespace {
constexpr const char* kNestedControl = "A tween inside a sequence is controlled by its sequence";

Node* Find(TweenManager* manager, TweenManager::Data* data, std::uint32_t index, std::uint32_t generation) {
    return manager ? data->LookupActive(index, generation) : nullptr;
}
}  // namespace

#define VIALMIX_NODE() Find(manager_, manager_ ? manager_->data_.get() : nullptr, index_, generation_)

bool TweenHandle::IsActive() const { return VIALMIX_NODE() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const Node* n = VIALMIX_NODE();
    return n && !n->paused && !n->nested && !n->completed;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float overshoot) {
    if (Node* n = VIALMIX_NODE()) {
        n->ease = ease;
        n->overshoot = overshoot;
        // The last SetEase call wins, whichever overload it is.
        n->useCurve = false;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (Node* n = VIALMIX_NODE()) {
        n->curve = curve;
        n->useCurve = true;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // AdvanceRoot compares this with the delay already elapsed, so raising it on a running tween
    // makes it wait again.
    if (Node* n = VIALMIX_NODE()) n->delay = std::max(0.f, seconds);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Node* n = VIALMIX_NODE()) {
        if (n->nested && loops < 0) {
            LogWarning("Endless loops inside a sequence play once");
            // A sequence needs a finite length from its children, so endless becomes one run.
            loops = 1;
        }
        // Loops end up as -1 or at least 1: -5 becomes -1 and 0 becomes 1.
        n->loops = loops < 0 ? -1 : std::max(loops, 1);
        n->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetSpeedBased(bool speedBased) {
    if (Node* n = VIALMIX_NODE()) {
        if (n->nested && speedBased) {
            LogWarning("Speed-based tween inside a sequence: its speed is used as its duration");
        } else if (!n->started) {
            n->speedBased = speedBased;
        }
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (Node* n = VIALMIX_NODE()) n->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(TweenTarget target) {
    if (Node* n = VIALMIX_NODE()) n->target = std::move(target);
    return *this;
}

TweenHandle& TweenHandle::SetManualUpdate(bool manual) {
    if (Node* n = VIALMIX_NODE()) n->manual = manual;
    return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (Node* n = VIALMIX_NODE()) n->onStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Node* n = VIALMIX_NODE()) n->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Node* n = VIALMIX_NODE()) n->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Pause() {
    if (Node* n = VIALMIX_NODE()) {
        if (n->nested) LogWarning(kNestedControl);
        else n->paused = true;
    }
}

void TweenHandle::Play() {
    // Needs no nested check: AddChild clears the pause and Pause refuses nested tweens.
    if (Node* n = VIALMIX_NODE()) n->paused = false;
}

void TweenHandle::Kill(bool complete) {
    if (VIALMIX_NODE()) manager_->data_->Kill(index_, complete);
}

void TweenHandle::Goto(float time) {
    Node* n = VIALMIX_NODE();
    if (!n) return;
    if (n->nested) {
        LogWarning(kNestedControl);
        return;
    }
    // Uses up the delay, so the next advance moves on from here at once.
    n->delayElapsed = n->delay;
    manager_->data_->Goto(index_, std::max(0.0, static_cast<double>(time)), false);
}

void TweenHandle::ManualUpdate(float deltaTime) {
    Node* n = VIALMIX_NODE();
    if (!n) return;
    if (n->nested) {
        LogWarning(kNestedControl);
        return;
    }
    // Delay and target checks apply as in a frame advance, but no time scale does.
    if (!n->paused) manager_->data_->AdvanceRoot(index_, deltaTime);
}

float TweenHandle::Duration(bool includeLoops) const {
    const Node* n = VIALMIX_NODE();
    // Until Startup runs, the duration field of a speed-based tween holds its speed.
    if (!n || (n->speedBased && !n->started)) return 0.f;
    return static_cast<float>(includeLoops ? TweenManager::Data::Full(*n) : n->duration);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    const Node* n = VIALMIX_NODE();
    if (!n) return 0.f;
    if (includeLoops || n->duration <= 0.0 || n->position <= 0.0) return static_cast<float>(n->position);
    // The exact end of a loop belongs to that loop: with 2 s loops, position 4 reads 2, not 0, and
    // position 5 reads 1.
    const double loop = std::ceil(n->position / n->duration) - 1.0;
    return static_cast<float>(n->position - loop * n->duration);
}

#undef VIALMIX_NODE

}  // namespace engine

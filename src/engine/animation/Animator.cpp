/*
 * Plays one named state at a time. Play sets the name and rewinds the clock; Advance moves the
 * clock, applies the pose, then raises the events passed on the way. The current state is kept by
 * name and looked up on each step, so growing states_ cannot leave it dangling.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace engine {

VIALMIX_REGISTER_TYPE(Animator);

void Animator::AddState(AnimatorState state) {
    for (AnimatorState& s : states_)
        if (s.name == state.name) {
            // Replacing a state leaves current_ and time_ alone, so if it is playing, the new
            // definition carries on from the same time.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

const AnimatorState* Animator::Find(const std::string& name) const {
    for (const AnimatorState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::Play(const std::string& name) {
    const AnimatorState* state = Find(name);
    if (!state) return false;
    current_ = name;
    time_ = 0.f;
    if (state->pose) state->pose(0.f);
    for (const AnimatorEvent& e : state->events)
        if (e.time <= 0.f && e.raise) e.raise();
    return true;
}

void Animator::Advance(float dt) {
    const AnimatorState* state = Find(current_);
    if (!state || dt <= 0.f) return;
    const std::string playing = current_;
    const float before = time_;
    float after = before + dt;
    const bool wrapped = state->loop && state->length > 0.f && after >= state->length;
    if (!state->loop && before >= state->length) return;  // finished: holds its last pose
    if (!state->loop) after = std::min(after, state->length);
    // Copies: an event may play another state, replacing what `state` points into.
    const std::vector<AnimatorEvent> events = state->events;
    const auto pose = state->pose;
    time_ = wrapped ? std::fmod(after, state->length) : after;
    if (pose) pose(time_);
    for (const AnimatorEvent& e : events) {
        // The interval excludes its start and includes its end, so an event is not raised again on
        // the next step. On a wrap it splits in two: with length 1, a step from 0.9 to 1.1 leaves
        // time_ near 0.1 and raises events at 0.95 and at 0.05.
        const bool reached = wrapped ? (e.time > before || e.time <= time_) : (e.time > before && e.time <= after);
        if (reached && e.raise) e.raise();
        if (current_ != playing) return;
    }
}

}  // namespace engine

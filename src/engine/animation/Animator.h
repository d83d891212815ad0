#pragma once
// A small animator of named states. A state has a length in seconds, a pose
// (called every frame with the state's time, clamped to the length unless
// the state loops) and timed events, each raised once per pass when the
// state's time reaches it. Play(name) switches state from its start (an
// unknown name is refused and changes nothing); the pose of time 0 is applied
// at once, so a state is shown in the frame it is played. Only an enabled
// animator on an active object advances.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AnimatorEvent {
    float time = 0.f;
    std::function<void()> raise;
};

struct AnimatorState {
    std::string name;
    float length = 0.f;
    bool loop = false;
    std::function<void(float)> pose;
    std::vector<AnimatorEvent> events;
};

class Animator : public Component {
    VIALMIX_TYPE(Animator, Component)
public:
    void AddState(AnimatorState state);
    bool HasState(const std::string& name) const { return Find(name) != nullptr; }
    bool Play(const std::string& name);
    // Empty before the first Play.
    const std::string& CurrentState() const { return current_; }
    float StateTime() const { return time_; }
    // Advances the current state by `dt` seconds (what Update does).
    void Advance(float dt);

protected:
    void Update(const Time& time) override { Advance(time.deltaTime); }

private:
    const AnimatorState* Find(const std::string& name) const;

    std::vector<AnimatorState> states_;
    std::string current_;
    float time_ = 0.f;
};

}  // namespace engine

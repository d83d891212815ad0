#pragma once
// Strings tween components together into one sequence: an ordered list of
// steps (append, join or prepend a component's tween, insert one at a time,
// intervals, callbacks) with loops and start and complete events. Views use
// it as an open animation; buttons and events drive it through PlayButton,
// Pause, Stop and StopAtCurrentPosition.
//
// Every add or insert step resets its component when the sequence is built,
// in list order, before anything plays.

#include <memory>
#include <vector>

#include "engine/animation/Sequence.h"
#include "framework/events/EngineEvent.h"
#include "ui/animation/Anim_BaseTarget.h"

namespace ui {

class AnimationStepBase {
public:
    virtual ~AnimationStepBase() = default;
    // Adds the step to the sequence being built.
    virtual void Play(engine::Sequence& sequence) = 0;
};

enum class OperationType { Append = 0, Join = 1, Prepend = 2 };
enum class DelayOperationType { Append = 0, Prepend = 1 };

class AddAnimationStep : public AnimationStepBase {
public:
    AddAnimationStep(OperationType op, Anim_Base* anim, const Param_Base* params)
        : operationType(op), animation(anim), baseParameters(params) {}
    void Play(engine::Sequence& sequence) override;

    OperationType operationType = OperationType::Append;
    engine::Handle<Anim_Base> animation;
    const Param_Base* baseParameters = nullptr;
};

class DelayAnimationStep : public AnimationStepBase {
public:
    DelayAnimationStep(DelayOperationType op, float seconds) : operationType(op), delay(seconds) {}
    void Play(engine::Sequence& sequence) override;

    DelayOperationType operationType = DelayOperationType::Append;
    float delay = 0.f;
};

class InsertAnimationStep : public AnimationStepBase {
public:
    InsertAnimationStep(float at, Anim_BaseTarget* anim, const Param_Base* params)
        : time(at), animation(anim), baseParameters(params) {}
    void Play(engine::Sequence& sequence) override;

    float time = 0.f;
    engine::Handle<Anim_BaseTarget> animation;
    const Param_Base* baseParameters = nullptr;
};

class CallbackAnimationStep : public AnimationStepBase {
public:
    void Play(engine::Sequence& sequence) override;
    // The editor-wired event raised when the playhead passes the step.
    framework::EngineEvent<>& engineEvent() { return *event_; }

private:
    // Shared with the sequence's callback, so it outlives a change of the list.
    std::shared_ptr<framework::EngineEvent<>> event_ = std::make_shared<framework::EngineEvent<>>();
};

class AnimationController : public Anim_Base {
    VIALMIX_TYPE(AnimationController, Anim_Base)
public:
    // True only without an asset: the controller takes no parameters.
    bool CheckParameter(const Param_Base* parameters) const override { return parameters == nullptr; }
    // Builds a new sequence (an earlier one is left alone) from the steps;
    // it plays by itself unless nested or paused. The parameter is ignored.
    engine::TweenHandle Play(const Param_Base* parameters) override;
    engine::Sequence BuildSequence();

    void PlayButton();
    void Pause();
    void Stop();
    void StopAtCurrentPosition();

    bool IsPlaying() const;
    // The position within one loop as a fraction 0..1; 0 without a live sequence.
    float time() const;
    // Pauses a playing sequence, then moves it to `fraction` of one loop.
    void setTime(float fraction);

    int loops = 1;
    engine::LoopType loopType = engine::LoopType::Restart;
    framework::EngineEvent<> onStart;
    framework::EngineEvent<> onComplete;
    std::vector<std::unique_ptr<AnimationStepBase>> animation;

    engine::Sequence sequence() const { return sequence_; }

private:
    engine::Sequence sequence_;
};

}  // namespace ui

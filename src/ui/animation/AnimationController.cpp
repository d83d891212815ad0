/*
 * Builds a sequence by letting the steps add their tweens, intervals and callbacks in list order,
 * then controls it through sequence_. BuildSequence replaces that handle, so pausing, seeking and
 * stopping act on the newest sequence. Because Play returns the sequence as a tween handle, a
 * controller can itself be the component of an AddAnimationStep and nest inside another one.
 */
#include "ui/animation/AnimationController.h"

#include <cmath>

#include "engine/animation/TweenManager.h"

namespace ui {

VIALMIX_REGISTER_TYPE(AnimationController);

void AddAnimationStep::Play(engine::Sequence& sequence) {
    Anim_Base* anim = animation.Get();
    if (!anim) return;
    // Resetting has to precede Play, which may read the current state: a relative rotation of its
    // own object adds the present angle to its end value.
    anim->ResetAnimation(baseParameters);
    engine::TweenHandle tween = anim->Play(baseParameters);
    if (!tween.IsActive()) return;
    switch (operationType) {
        case OperationType::Append: sequence.Append(tween); break;
        case OperationType::Join: sequence.Join(tween); break;
        case OperationType::Prepend: sequence.Prepend(tween); break;
        default: tween.Kill(); break;  // an unknown operation adds nothing
    }
}

void DelayAnimationStep::Play(engine::Sequence& sequence) {
    if (operationType == DelayOperationType::Append) sequence.AppendInterval(delay);
    else if (operationType == DelayOperationType::Prepend) sequence.PrependInterval(delay);
}

void InsertAnimationStep::Play(engine::Sequence& sequence) {
    Anim_BaseTarget* anim = animation.Get();
    if (!anim) return;
    anim->ResetAnimation(baseParameters);
    engine::TweenHandle tween = anim->Play(baseParameters);
    if (tween.IsActive()) sequence.Insert(time, tween);
}

void CallbackAnimationStep::Play(engine::Sequence& sequence) {
    std::shared_ptr<framework::EngineEvent<>> event = event_;
    sequence.AppendCallback([event] { event->Invoke(); });
}

engine::TweenHandle AnimationController::Play(const Param_Base*) { return BuildSequence(); }

engine::Sequence AnimationController::BuildSequence() {
    sequence_ = engine::TweenManager::Main().CreateSequence();
    for (auto& step : animation)
        if (step) step->Play(sequence_);
    sequence_.SetLoops(loops, loopType);
    // The callbacks hold a handle instead of this, so a sequence that outlives the controller
    // raises no event on a destroyed object.
    engine::Handle<AnimationController> self(this);
    sequence_.OnStart([self] {
        if (auto* s = self.Get()) s->onStart.Invoke();
    });
    sequence_.OnComplete([self] {
        if (auto* s = self.Get()) s->onComplete.Invoke();
    });
    return sequence_;
}

bool AnimationController::IsPlaying() const { return sequence_.IsActive() && sequence_.IsPlaying(); }

float AnimationController::time() const {
    if (!sequence_.IsActive()) return 0.f;
    float loop = sequence_.Duration(false);
    if (!(loop > 0.f)) return 0.f;
    // With a 2 s loop, 5 s elapsed is 2.5 loops and gives 0.5; exactly 4 s gives 0, not 1.
    return std::fmod(sequence_.Elapsed(true) / loop, 1.f);
}

void AnimationController::setTime(float fraction) {
    if (!sequence_.IsActive()) return;
    if (sequence_.IsPlaying()) sequence_.Pause();
    // A fraction of 0.25 in a 4 s loop seeks to 1 s. The sequence stays paused there until
    // PlayButton resumes it.
    sequence_.Goto(sequence_.Duration(false) * fraction);
}

void AnimationController::Pause() { sequence_.Pause(); }

void AnimationController::PlayButton() {
    if (sequence_.IsActive()) sequence_.Play();
    else SimplePlay(nullptr);
}

void AnimationController::Stop() {
    if (!sequence_.IsActive()) return;
    sequence_.Goto(0.f);
    sequence_.Kill(true);
    // With the handle emptied, time() reads 0 and the next PlayButton goes to SimplePlay instead
    // of resuming.
    sequence_ = {};
}

void AnimationController::StopAtCurrentPosition() {
    if (!sequence_.IsActive()) return;
    sequence_.Kill(true);
    sequence_ = {};
}

}  // namespace ui

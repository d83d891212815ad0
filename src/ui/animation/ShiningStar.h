#pragma once
// A twinkling star on a view, looping while its view is open: each round
// picks a random sprite and a random offset (x and y drawn apart from
// pixelsRange) around the image's first anchored position, takes the
// sprite's native size and a random rotation speed, waits a random start
// delay, fades in, shines, fades out and starts over. Every range is
// (minimum, maximum), ends included. Closing the view stops the round,
// kills the running fade and disables the rotator.
//
// ParticleEnabler: a view part that activates its own object when its view
// opens (closing is the base behaviour).

#include <string>
#include <vector>

#include "engine/gui/Image.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/animation/TweenHandle.h"
#include "ui/animation/UI_CustomFader.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class ShiningStar : public UIBehaviour_Component {
    VIALMIX_TYPE(ShiningStar, UIBehaviour_Component)
public:
    std::vector<std::string> sprites;
    engine::Vec2 startDelay{0.f, 0.f};
    engine::Vec2 fadeInDuration{0.3f, 0.3f};
    engine::Vec2 shineDuration{0.5f, 0.5f};
    engine::Vec2 fadeOutDuration{0.3f, 0.3f};
    engine::Vec2 rotateSpeed{0.f, 0.f};
    engine::Vec2 pixelsRange{0.f, 0.f};

    void Activated() override;
    void Deactivated() override;

    engine::Image* ImageComponent();
    Rotate* Rotator();
    engine::Vec2 InitialPosition() const { return initialPosition_; }

protected:
    void Awake() override;

private:
    void StartRound();
    void FadeIn();
    void FadeOut();

    engine::Handle<engine::Image> image_;
    engine::Handle<Rotate> rotator_;
    engine::TweenHandle tween_;
    engine::RoutineHandle tweenRoutine_;
    engine::Vec2 initialPosition_;
};

class ParticleEnabler : public UIBehaviour_Component {
    VIALMIX_TYPE(ParticleEnabler, UIBehaviour_Component)
public:
    void Activated() override;
};

}  // namespace ui

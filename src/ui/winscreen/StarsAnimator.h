#pragma once
// The three stars of the win screen: each flies along a quadratic Bézier
// curve (start, mid and end markers, read when the sequence is built), grows
// to 4 and settles at 2, then its glow blinks once and its sound plays. Star i
// starts i x animationDelay after the first. Level start hides them again.

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Image.h"
#include "gameplay/level/LevelManager.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace engine {
class ParticleSystem;
}

namespace ui {

class StarsAnimator : public engine::Component, public IStarsAnimator {
    VIALMIX_TYPE(StarsAnimator, engine::Component)
public:
    struct Star {
        engine::Handle<engine::Image> image, blur;
        // The moving transform is the image's own.
        engine::Handle<engine::RectTransform> startPosition, midPosition, endPosition;
        engine::Handle<engine::ParticleSystem> particles;
    };

    float animationDuration = 0.5f;
    float animationDelay = 0.2f;
    float starBlinkDuration = 0.25f;
    float starBlinkIntensity = 1.f;
    std::array<Star, 3> stars;
    gameplay::LevelManager* levelManager = nullptr;
    std::function<void()> starsLevelCompleteSFX;

    // lerp(lerp(s, m, t), lerp(m, e, t), t), t clamped to 0..1.
    static engine::Vec2 Bezier(engine::Vec2 s, engine::Vec2 m, engine::Vec2 e, float t);

    engine::Sequence CreateStarsSequence() override;
    // Fades the three star images (returned playing).
    engine::Sequence FadeStars(float endValue, float duration);
    void MakeStarShine(engine::Image* glow);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Sequence StarSequence(const Star& star);
    void Hide();
};

}  // namespace ui

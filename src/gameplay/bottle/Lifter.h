#pragma once
// Shows the lifted bottle by moving it up by `offset` from its home position
// (the layout's place for it) and back down.

#include "engine/core/Component.h"
#include "engine/animation/TweenHandle.h"
#include "gameplay/bottle/IBottleDisplay.h"
#include "gameplay/bottle/IHighlighter.h"

namespace gameplay {

class Lifter : public engine::Component, public IHighlighter {
    VIALMIX_TYPE(Lifter, engine::Component)
public:
    float offset = 1.f;
    float highlightDuration = 0.25f;
    float unHighlightDuration = 0.25f;
    // Home positions; without a display, a bottle's home is where it stood
    // when it was first lifted.
    IBottleDisplay* bottleDisplay = nullptr;

    void Highlight(BottleController& bottle) override;
    void UnHighlight(BottleController& bottle) override;
    void StopHighlight() override;

private:
    engine::Vec3 Home(BottleController& bottle);
    void MoveTo(BottleController& bottle, engine::Vec3 position, float duration);
    engine::TweenHandle highlightTween_;
    std::vector<std::pair<const BottleController*, engine::Vec3>> homes_;
};

// Shows the lifted bottle by tinting its liquid.
class Highlighter : public engine::Component, public IHighlighter {
    VIALMIX_TYPE(Highlighter, engine::Component)
public:
    engine::Color highlightColor{1.f, 1.f, 0.8f, 1.f};
    engine::Color normalColor{1.f, 1.f, 1.f, 1.f};

    void Highlight(BottleController& bottle) override;
    void UnHighlight(BottleController& bottle) override;
    void StopHighlight() override {}
};

}  // namespace gameplay

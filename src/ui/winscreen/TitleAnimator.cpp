/*
 * Builds the tweens that fade and move the congratulation ribbon, and puts it back to its hidden
 * state on Awake and on each level start. Fades() supplies the alpha part; CreateTitleSequence()
 * joins a move to the default position to it, while CreateDecreaseTitleSequence() only moves the
 * ribbon, to the height RaisedY() works out. Both come back paused, for the caller to play or
 * nest.
 */
#include "ui/winscreen/TitleAnimator.h"

#include <cmath>

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "ui/animation/GraphicProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(TitleAnimator);

namespace {
constexpr char kStartTag = 0;

engine::TweenProperty<engine::Vec2> Anchored(engine::RectTransform* rect) {
    // The getter and setter keep a handle, not the raw pointer, so a rect destroyed mid-tween
    // reads as zero and ignores writes.
    engine::Handle<engine::RectTransform> h(rect);
    return {[h] { return h ? h->AnchoredPosition() : engine::Vec2{}; },
            [h](engine::Vec2 p) {
                if (auto* r = h.Get()) r->SetAnchoredPosition(p);
            }};
}
}  // namespace

void TitleAnimator::Awake() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) { Reset(); });
    Reset();
}

void TitleAnimator::OnDestroy() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
}

void TitleAnimator::Reset() {
    for (auto& image : congratulationRibbonImages)
        if (engine::Image* i = image.Get()) i->SetAlpha(0.f);
    if (engine::Text* t = congratulationRibbonText.Get()) t->SetAlpha(0.f);
    if (engine::RectTransform* ribbon = congratulationRibbon.Get()) {
        // Only the size of the top point's y counts: -300 and 300 both put the ribbon at 300.
        const float top = topPoint ? std::fabs(topPoint->AnchoredPosition().y) : 0.f;
        ribbon->SetAnchoredPosition({0.f, top});
    }
}

engine::Sequence TitleAnimator::Fades(float value) {
    engine::Sequence sequence = engine::TweenManager::Main().CreateSequence();
    for (auto& image : congratulationRibbonImages)
        if (engine::Image* i = image.Get()) sequence.Join(FadeGraphic(i, value, congratulationRibbonFadeDuration));
    if (engine::Text* t = congratulationRibbonText.Get())
        sequence.Join(FadeGraphic(t, value, congratulationRibbonFadeDuration));
    return sequence;
}

engine::Sequence TitleAnimator::CreateTitleSequence() {
    // Fade and move start together; with the default durations of 0.3 and 0.4 the move ends last.
    titleSequence_ = Fades(1.f);
    if (engine::RectTransform* ribbon = congratulationRibbon.Get()) {
        const float y = congratulationRibbonDefaultPosition ? congratulationRibbonDefaultPosition->AnchoredPosition().y : 0.f;
        titleSequence_.Join(
            engine::AnchorPosTo(Anchored(ribbon), {0.f, y}, congratulationRibbonMoveDuration, ribbon->Owner()));
    }
    titleSequence_.Pause();
    return titleSequence_;
}

float TitleAnimator::RaisedY(float containerY, float containerHeight, float ribbonHeight) {
    // With y 500, height 600 and ribbon 100: 500 - 300 = 200, above zero, so 200 + 50 + 100 = 350.
    // With y 100: -200 - 50 + 100 = -150. Exactly 0 takes the minus branch too.
    const float y0 = std::fabs(containerY) - std::fabs(containerHeight * 0.5f) + kInitialTitlePosition;
    const float offset = y0 > 0.f ? kLeaderboardTitlePositionOffset : -kLeaderboardTitlePositionOffset;
    return y0 + offset + ribbonHeight;
}

engine::Sequence TitleAnimator::CreateDecreaseTitleSequence() {
    // Must come before the sizes are read: the target height is worked out once here, not while
    // the tween runs.
    if (resizeLeaderboardScreen) resizeLeaderboardScreen();
    titleSequence_ = engine::TweenManager::Main().CreateSequence();
    engine::RectTransform* ribbon = congratulationRibbon.Get();
    engine::RectTransform* middle = leaderboardContainerMiddle.Get();
    if (ribbon && middle) {
        const float y = RaisedY(middle->AnchoredPosition().y, middle->sizeDelta.y, ribbon->sizeDelta.y);
        titleSequence_.Append(engine::AnchorPosTo(Anchored(ribbon), {ribbon->AnchoredPosition().x, y},
                                                  congratulationRibbonMoveDuration, ribbon->Owner()));
    }
    titleSequence_.Pause();
    return titleSequence_;
}

engine::Sequence TitleAnimator::TitleFadeSequence(float fadeValue) {
    // Not paused here, unlike the other two sequences.
    titleFadeSequence_ = Fades(fadeValue);
    return titleFadeSequence_;
}

}  // namespace ui

/*
 * Switches the hint button between its icon and a progress ring, driven by one tween handle that
 * both phases share. A press starts the ring from zero towards 0.99, the end of solving replaces
 * that tween with one to 1, and its completion brings the icon back. Both tweens feed
 * OnProgressChanged, which keeps ring and text in step. solvingEnded_ and level_ decide whether a
 * level start may interrupt a wait.
 */
#include "gameplay/hints/HintToggler.h"

#include <cmath>

#include "engine/animation/TweenManager.h"

namespace gameplay {

VIALMIX_REGISTER_TYPE(HintToggler);

namespace {
// The addresses serve as tags, not the values: each listener needs its own object, since OnDisable
// names a listener by target and tag and passes an empty body.
constexpr char kStartedTag = 0, kSolvingTag = 0, kInversionTag = 0, kEndedTag = 0;

float Seconds(const framework::FloatVariable* v) { return v ? v->Value() : 0.f; }
}  // namespace

// For example 0.125 becomes 12.5 and shows "12%", while 0.375 becomes 37.5 and shows "38%".
std::string HintToggler::PercentText(float progress) {
    // nearbyint follows the current rounding mode, round-half-to-even by default.
    return std::to_string(static_cast<int>(std::nearbyint(progress * 100.f))) + "%";
}

void HintToggler::OnEnable() {
    solvingEnded_ = true;
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const LevelStartedData&>::ForTarget(
            this, &kStartedTag, [this](const LevelStartedData& d) { ToggleHint(d); });
    if (onStartSolving) onStartSolving->Subscribe(framework::Listener<>::ForTarget(this, &kSolvingTag, [this] { ToggleHintTrue(); }));
    if (onInversionStarted)
        onInversionStarted->Subscribe(framework::Listener<>::ForTarget(this, &kInversionTag, [this] { ToggleHintTrue(); }));
    if (onEndedSolving) onEndedSolving->Subscribe(framework::Listener<>::ForTarget(this, &kEndedTag, [this] { OnSolvingEnded(); }));
}

void HintToggler::OnDisable() {
    if (levelManager)
        levelManager->OnLevelStarted -=
            framework::Listener<const LevelStartedData&>::ForTarget(this, &kStartedTag, [](const LevelStartedData&) {});
    if (onStartSolving) onStartSolving->Unsubscribe(framework::Listener<>::ForTarget(this, &kSolvingTag, [] {}));
    if (onInversionStarted) onInversionStarted->Unsubscribe(framework::Listener<>::ForTarget(this, &kInversionTag, [] {}));
    if (onEndedSolving) onEndedSolving->Unsubscribe(framework::Listener<>::ForTarget(this, &kEndedTag, [] {}));
}

void HintToggler::ToggleHintGraphics(bool isOn) {
    isOn_ = isOn;
    if (engine::Image* icon = hintIcon.Get()) icon->SetEnabled(isOn);
    for (engine::Image* image : {loadingImage.Get(), loadingCircle.Get()})
        if (image) image->color.a = 1.f;
    if (engine::Text* text = loadingText.Get()) text->color.a = 1.f;
    if (engine::SceneObject* container = loadingContainer.Get()) container->SetActive(!isOn);
}

void HintToggler::OnHintPressed() {
    level_ = playingLevel ? playingLevel->Value() : 0;
    solvingEnded_ = false;
    hintProgressTween_.Kill();
    engine::Handle<HintToggler> self(this);
    // Resets the fill before the tween is made, because its getter reads the ring's current fill
    // as the start value.
    OnProgressChanged(0.f);
    hintProgressTween_ = engine::TweenManager::Main().To(
        [self] { return self && self->loadingImage ? self->loadingImage->FillAmount() : 0.f; },
        [self](float v) {
            if (self) self->OnProgressChanged(v);
        },
        0.99f, Seconds(solvingDuration));
    hintProgressTween_.SetTarget(engine::TweenTarget(this));
    ToggleHintGraphics(false);
}

void HintToggler::OnProgressChanged(float progress) {
    if (engine::Image* ring = loadingImage.Get()) ring->SetFillAmount(progress);
    if (engine::Text* text = loadingText.Get()) text->text = PercentText(progress);
}

void HintToggler::OnSolvingEnded() {
    solvingEnded_ = true;
    hintProgressTween_.Kill();
    engine::Handle<HintToggler> self(this);
    // Starts from the fill reached so far, so a ring at 0.4 runs from 0.4 to 1 without jumping
    // back.
    hintProgressTween_ = engine::TweenManager::Main().To(
        [self] { return self && self->loadingImage ? self->loadingImage->FillAmount() : 1.f; },
        [self](float v) {
            if (self) self->OnProgressChanged(v);
        },
        1.f, Seconds(loadingFinishedFasterDuration));
    hintProgressTween_.SetTarget(engine::TweenTarget(this)).OnComplete([self] {
        if (self) self->ToggleHintGraphics(true);
    });
}

void HintToggler::ToggleHint(const LevelStartedData& data) {
    // A start of the level the player is waiting on leaves the ring alone while solving goes on;
    // once it has ended, the finishing tween is killed and the icon returns at once.
    if (data.CurrentLevel == level_) {
        if (!solvingEnded_) return;
        hintProgressTween_.Kill();
    }
    ToggleHintGraphics(true);
}

}  // namespace gameplay

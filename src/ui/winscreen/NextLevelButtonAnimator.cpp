/*
 * Controls the next-level button from hidden, through its pop-in, to the press that continues the
 * game. Reset hides and locks it, CreateNextLevelButtonSequence builds the pop-in, and
 * onWinScreenAnimationEnded unlocks it. OnNextLevelButtonPress then leads to Continue, directly or
 * through the interstitial's close callback. The continued_ flag guards this path: it starts true,
 * is cleared by the ended event and is set again by the first press.
 */
#include "ui/winscreen/NextLevelButtonAnimator.h"

#include "engine/animation/TweenManager.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/scene2d/ParticleSystem.h"
#include "ui/animation/TransformProperties.h"

namespace ui {

VIALMIX_REGISTER_TYPE(NextLevelButtonAnimator);

namespace {
constexpr char kStartTag = 0, kEndedTag = 0;
}  // namespace

void NextLevelButtonAnimator::Awake() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) { Reset(); });
    if (onWinScreenAnimationEnded)
        onWinScreenAnimationEnded->Subscribe(framework::Listener<>::ForTarget(this, &kEndedTag, [this] {
            if (engine::Button* b = nextLevelButton.Get()) b->interactable = true;
            // Without this a press is ignored, even on an interactable button.
            continued_ = false;
        }));
    // Hides the button right away instead of waiting for the first level start.
    Reset();
}

void NextLevelButtonAnimator::OnDestroy() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
    if (onWinScreenAnimationEnded)
        onWinScreenAnimationEnded->Unsubscribe(framework::Listener<>::ForTarget(this, &kEndedTag, [] {}));
}

void NextLevelButtonAnimator::Reset() {
    if (engine::Button* b = nextLevelButton.Get()) {
        b->interactable = false;
        b->Owner()->transform.SetLocalScale({0.f, 0.f, 0.f});
    }
    // Clears live particles as well as stopping emission, so none linger around the hidden button.
    if (engine::ParticleSystem* p = nextLevelButtonParticles.Get()) p->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

engine::Sequence NextLevelButtonAnimator::CreateNextLevelButtonSequence(std::function<void()> end) {
    engine::SceneObject* o = Owner();
    engine::Sequence sequence = engine::TweenManager::Main().CreateSequence();
    // With the default durations the three scalings take 0.2, 0.1 and 0.1 s, 0.4 s in all; the
    // particles start after the first, at full size.
    sequence.Append(engine::ScaleTo(LocalScale(o), {1.f, 1.f, 1.f}, firstScaleDuration, o));
    engine::Handle<engine::ParticleSystem> particles = nextLevelButtonParticles;
    sequence.AppendCallback([particles] {
        if (engine::ParticleSystem* p = particles.Get()) p->Play();
    });
    sequence.Append(engine::ScaleTo(LocalScale(o), {0.75f, 0.75f, 0.75f}, secondScaleDuration, o));
    sequence.Append(engine::ScaleTo(LocalScale(o), {1.f, 1.f, 1.f}, thirdScaleDuration, o));
    sequence.AppendCallback([end = std::move(end)] {
        if (end) end();
    });
    // Handed back paused, so the pop-in waits for the caller to run it.
    sequence.Pause();
    return sequence;
}

void NextLevelButtonAnimator::OnNextLevelButtonPress() {
    // Checked apart from `interactable`, so direct calls are also limited to one continue.
    if (continued_) return;
    continued_ = true;
    if (engine::Button* b = nextLevelButton.Get()) b->interactable = false;
    // Both functions must be set before the rule is asked; if either is missing or the rule says
    // no, the game continues at once.
    if (canShowInterstitialOnEndLevel && showInterstitial && canShowInterstitialOnEndLevel()) {
        engine::Handle<NextLevelButtonAnimator> self(this);
        // The continue is the ad's close: at most once, whenever it comes.
        auto once = std::make_shared<bool>(false);
        showInterstitial(kPlacement, kInterstitialWait, [self, once] {
            // The flag is shared by pointer because a std::function may be copied, and every copy
            // must see the same value. An empty `self` means the button is gone, and nothing is
            // raised.
            if (*once || !self) return;
            *once = true;
            self->Continue();
        });
        return;
    }
    Continue();
}

void NextLevelButtonAnimator::Continue() {
    // The order is fixed: the start event, then the unpause, then the press event, whose listeners
    // therefore run after Unpause was called.
    if (onStartLevelPress) onStartLevelPress->Invoke();
    if (pauseHandler) pauseHandler->Unpause();
    if (onNextLevelButtonPress) onNextLevelButtonPress->Invoke();
}

}  // namespace ui

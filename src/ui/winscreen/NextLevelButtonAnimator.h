#pragma once
// The win screen's next-level button: locked and scaled to 0 on each level
// start, it pops in (1, 0.75, 1) when the sequence reaches it and takes a
// press once the win screen says its animation ended. The first press locks
// it again and, after an interstitial when the rule allows one at level end,
// starts the next level exactly once, even when the ad closes late.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/gui/Button.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/level/LevelManager.h"
#include "ui/shell/PauseHandler.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace engine {
class ParticleSystem;
}

namespace ui {

class NextLevelButtonAnimator : public engine::Component, public INextLevelButtonAnimator {
    VIALMIX_TYPE(NextLevelButtonAnimator, engine::Component)
public:
    static constexpr const char* kPlacement = "level_complete";
    static constexpr float kInterstitialWait = 0.5f;

    float firstScaleDuration = 0.2f, secondScaleDuration = 0.1f, thirdScaleDuration = 0.1f;
    engine::Handle<engine::Button> nextLevelButton;
    engine::Handle<engine::ParticleSystem> nextLevelButtonParticles;
    framework::SimpleEvent* onStartLevelPress = nullptr;
    framework::SimpleEvent* onNextLevelButtonPress = nullptr;
    framework::SimpleEvent* onWinScreenAnimationEnded = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    PauseHandler* pauseHandler = nullptr;
    // The interstitial rule and its display (placement, wait, close callback).
    std::function<bool()> canShowInterstitialOnEndLevel;
    std::function<void(const char* placement, float wait, std::function<void()> onClose)> showInterstitial;

    engine::Sequence CreateNextLevelButtonSequence(std::function<void()> end) override;
    void OnNextLevelButtonPress();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reset();
    void Continue();

    // One continue per press that got through.
    bool continued_ = true;
};

}  // namespace ui

#pragma once
// The progress-chest bar: after each won level it shows old/N and fills by
// the point just earned; when the chest is full it opens it after
// openChestDelay and leaves the signal to the chest-collected path. A replay
// (the won level was in the replay slot) shows one point more and does not
// animate. Nobody following the chest-open event (no chest screen yet) is
// logged and the signal is set, so the win screen goes on (the chest itself
// sees to its prize). Level start hides the bar.

#include <functional>

#include "engine/core/Component.h"
#include "engine/gui/Text.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/ProgressBar.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace ui {

class RewardProgressAnimator : public engine::Component, public IRewardProgressAnimator {
    VIALMIX_TYPE(RewardProgressAnimator, engine::Component)
public:
    float scaleDuration = 0.2f;
    float fillDuration = 0.6f;
    framework::BoolVariable* rewardAvailable = nullptr;
    framework::FloatVariable* openChestDelay = nullptr;
    framework::IntVariable* rewardProgress = nullptr;
    engine::Handle<engine::Text> progressText;
    engine::Handle<ProgressBar> rewardProgressBar;
    // The bar's holder, scaled in and out.
    engine::Handle<engine::SceneObject> rewardProgressCanvas;
    gameplay::LevelManager* levelManager = nullptr;
    IChestProgress* winChest = nullptr;
    std::function<void()> winBarFillingSFX;
    gameplay::GameStateVariable* currentGameState = nullptr;

    bool IsRewardAvailable() const override { return rewardAvailable && rewardAvailable->Value(); }
    engine::Sequence CreateRewardProgressSequence(engine::Signal signal) override;
    // Fades the bar's canvas group (on its holder); returned playing, none
    // without a group.
    engine::TweenHandle FadeElements(float endValue, float duration);
    // Points to unlock, at least 1.
    int PointsToUnlock() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool IsReplay() const;
    void Show(int progress, int points);
    void Hide();

    int lastShownProgress_ = 0;
};

}  // namespace ui

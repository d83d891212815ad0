#pragma once
// The two unlock bars of the win screen, one towards the next bottle skin and
// one towards the next background. Each counts levels absolutely (0 up to the
// unlock level R), fills by the level just won and, when something of its
// table unlocked at this level, raises its popup event; the popup's close
// sets the signal. A popup event nobody follows is logged and the signal set.
// Level start hides both bars.

#include <climits>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Text.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/GameStateVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/animation/ProgressBar.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace ui {

class RewardsAnimator : public engine::Component, public IRewardsAnimator {
    VIALMIX_TYPE(RewardsAnimator, engine::Component)
public:
    struct Bar {
        IUnlockTable* table = nullptr;
        framework::SimpleEvent* onUnlockedPopupDisplay = nullptr;
        engine::Handle<engine::Text> targetLevelText, progressText;
        engine::Handle<ProgressBar> progressBar;
        engine::Handle<engine::SceneObject> canvas;
        // Shows the preview of the entry with this key.
        std::function<void(const std::string&)> showPreview;

        int requiredLevel = INT_MAX;
        std::string requiredKey;
        int lastShownProgress = 0;
    };

    float scaleDuration = 0.2f;
    float fillDuration = 0.6f;
    framework::IntVariable* currentLevel = nullptr;
    Bar bottles, backgrounds;
    // "Unlocks at level {0}" in the player's language.
    std::function<std::string(int level)> targetMessage;
    std::function<void()> winBarFillingSFX;
    gameplay::LevelManager* levelManager = nullptr;
    gameplay::GameStateVariable* currentGameState = nullptr;

    int NextBottleLevel() const override { return bottles.requiredLevel; }
    int NextBackgroundLevel() const override { return backgrounds.requiredLevel; }
    bool HasBottleAnimation() const override { return HasAnimation(bottles); }
    bool HasBackgroundAnimation() const override { return HasAnimation(backgrounds); }
    engine::Sequence CreateBottleAnimation(engine::Signal signal) override { return CreateAnimation(bottles, signal); }
    engine::Sequence CreateBackgroundAnimation(engine::Signal signal) override {
        return CreateAnimation(backgrounds, signal);
    }
    // The highest `level` among the entries (0 with none).
    int GetMaxBottleAvailableLevel() const { return MaxLevel(bottles); }
    int GetMaxBackgroundAvailableLevel() const { return MaxLevel(backgrounds); }

    // The nearest unlock level not yet passed, the first entry winning a tie.
    void ComputeRequiredLevel(Bar& bar) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasAnimation(const Bar& bar) const;
    static int MaxLevel(const Bar& bar);
    int Level() const { return currentLevel ? currentLevel->Value() : 0; }
    bool IsReplay() const { return levelManager && levelManager->CurrentState != currentGameState; }
    engine::Sequence CreateAnimation(Bar& bar, engine::Signal signal);
    void Hide();
};

}  // namespace ui

#pragma once
// Switches the win screen between its default layout and the one with room
// for the unlock bars: while "show_rewards_in_win_screen" is on and some
// unlock is still ahead, the stars, the chest bar, the unlock bars and the
// next-level button move to their reward-layout heights (x unchanged);
// otherwise the heights they were built with come back. Applied when enabled
// and at every level start.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/winscreen/RewardsAnimator.h"

namespace ui {

class WinScreenAdjuster : public engine::Component {
    VIALMIX_TYPE(WinScreenAdjuster, engine::Component)
public:
    static constexpr int STARS_Y_POSITION = -100;
    static constexpr int PROGRESS_Y_POSITION = 150;
    static constexpr int REWARDS_Y_POSITION = -375;
    static constexpr int NEXT_LEVEL_BUTTON_Y_POSITION = -750;

    framework::BoolVariable* showRewardsInWinScreen = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    engine::Handle<engine::RectTransform> starsHolder, progressHolder, rewardsHolder, nextLevelButton;
    engine::Handle<RewardsAnimator> rewardsAnimator;
    gameplay::LevelManager* levelManager = nullptr;

    bool IsDefaultLayout() const { return isDefaultValue_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    void SetHeights(float stars, float progress, float rewards, float button);

    bool isDefaultValue_ = true;
    float defaultStarsYPosition_ = 0.f, defaultProgressYPosition_ = 0.f, defaultRewardsYPosition_ = 0.f,
          defaultNextLevelYPosition_ = 0.f;
    int maxBackgroundsLevel_ = 0, maxBottlesLevel_ = 0;
};

}  // namespace ui

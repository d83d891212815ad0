/*
 * Chooses between two sets of heights for four win-screen holders. OnEnable() records the current
 * heights as the default set, then Apply() picks a set, and does so again at each level start.
 * isDefaultValue_ tells which set is in place, so heights are written only when the choice
 * changes.
 */
#include "ui/winscreen/WinScreenAdjuster.h"

namespace ui {

VIALMIX_REGISTER_TYPE(WinScreenAdjuster);

namespace {
constexpr char kStartTag = 0;
float Y(const engine::Handle<engine::RectTransform>& r) { return r ? r->AnchoredPosition().y : 0.f; }
void SetY(const engine::Handle<engine::RectTransform>& r, float y) {
    if (engine::RectTransform* rect = r.Get()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}
}  // namespace

void WinScreenAdjuster::OnEnable() {
    if (levelManager)
        levelManager->OnLevelStarted += framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [this](const gameplay::LevelStartedData&) { Apply(); });
    isDefaultValue_ = true;
    if (RewardsAnimator* rewards = rewardsAnimator.Get()) {
        maxBackgroundsLevel_ = rewards->GetMaxBackgroundAvailableLevel();
        maxBottlesLevel_ = rewards->GetMaxBottleAvailableLevel();
    }
    // Read before Apply(), which may overwrite these heights; a missing holder reads as 0 and is
    // skipped on writing.
    defaultStarsYPosition_ = Y(starsHolder);
    defaultProgressYPosition_ = Y(progressHolder);
    defaultRewardsYPosition_ = Y(rewardsHolder);
    defaultNextLevelYPosition_ = Y(nextLevelButton);
    Apply();
}

void WinScreenAdjuster::OnDisable() {
    if (levelManager)
        levelManager->OnLevelStarted -= framework::Listener<const gameplay::LevelStartedData&>::ForTarget(
            this, &kStartTag, [](const gameplay::LevelStartedData&) {});
}

void WinScreenAdjuster::SetHeights(float stars, float progress, float rewards, float button) {
    SetY(starsHolder, stars);
    SetY(progressHolder, progress);
    SetY(rewardsHolder, rewards);
    SetY(nextLevelButton, button);
}

void WinScreenAdjuster::Apply() {
    const int level = currentLevel ? currentLevel->Value() : 0;
    // Unlocks are over only once the level is past both maxima: with 20 and 30, level 30 still
    // counts as ahead and 31 does not. Without a rewardsAnimator the maxima keep their initial 0,
    // so level 1 and up get the default layout.
    const bool unlocksAhead = !(maxBackgroundsLevel_ < level && maxBottlesLevel_ < level);
    const bool rewardLayout = unlocksAhead && showRewardsInWinScreen && showRewardsInWinScreen->Value();
    if (rewardLayout && isDefaultValue_) {
        SetHeights(STARS_Y_POSITION, PROGRESS_Y_POSITION, REWARDS_Y_POSITION, NEXT_LEVEL_BUTTON_Y_POSITION);
        isDefaultValue_ = false;
    } else if (!rewardLayout && !isDefaultValue_) {
        SetHeights(defaultStarsYPosition_, defaultProgressYPosition_, defaultRewardsYPosition_,
                   defaultNextLevelYPosition_);
        isDefaultValue_ = true;
    }
}

}  // namespace ui

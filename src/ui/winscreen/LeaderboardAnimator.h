#pragma once
// Clears the win screen's middle before a leaderboard opens over it: the
// stars fade out, then the chest bar's group; the unlock bars that showed
// this time shrink away on their own tweens. Each level start fades the
// stars and the chest bar back in (the bars scale in with their own
// animation).

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "gameplay/level/LevelManager.h"
#include "ui/winscreen/WinScreenInterfaces.h"

namespace ui {

class StarsAnimator;
class RewardProgressAnimator;

class LeaderboardAnimator : public engine::Component, public ILeaderboardFadeAnimator {
    VIALMIX_TYPE(LeaderboardAnimator, engine::Component)
public:
    float fadeOutDuration = 0.2f;
    gameplay::LevelManager* levelManager = nullptr;
    StarsAnimator* starsAnimator = nullptr;
    RewardProgressAnimator* progressAnimator = nullptr;
    IRewardsAnimator* rewardsAnimator = nullptr;
    // The two unlock bars' holders (their canvas groups' objects).
    engine::Handle<engine::SceneObject> bottlesRewardsFader, backgroundsRewardsFader;

    engine::Sequence CreateFadeOutSequence() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Restore();

    engine::Sequence sequence_;
};

}  // namespace ui

#pragma once
// The chest screen's animation, coin flight and end.
//
// - Open event: keeps the rewards, enables the animator, the chest is not
//   collected; `chestOpeningDelay` seconds later Play(): the opening sound
//   `sfxDelay` seconds on, the music's next track, the view's groups fading
//   in and, a frame later, the animator state "ChestAnimation" (whose shake
//   event calls ChestOpeningShakeStarted: one opening burst).
// - Collect() (once per chest) and the double's PlayCoinsAnimation(): the
//   kept prize is cleared in the frame its other rewards are credited, and
//   the coins reward flies from its slot to the coin counter, booked as
//   pending in the same frame, so one flush carries the three; the end
//   follows 0.1 s after the flight, at once without coins. onRewardsCredited
//   follows the booking, so a report made there is never lost to a kill
//   during the flight (the coins still owed arrive at the next start).
// - End: the coin counter fades out, the pause before the chest is undone,
//   `onChestCollected` is raised.
// - Closing a collected chest's view plays "Empty" and stops the animator a
//   frame later.
// Main thread only.

#include <functional>
#include <vector>

#include "economy/resources/Resource.h"
#include "economy/rewards/ResourceReward.h"
#include "economy/rewards/UI_ChestOpening.h"
#include "economy/rewards/WinChestHandler.h"
#include "engine/animation/Animator.h"
#include "framework/events/Action.h"
#include "framework/events/ResourceRewardArrayEvent.h"
#include "framework/events/SimpleEvent.h"
#include "gameplay/bottle/IPlayableSound.h"
#include "ui/animation/SecventialFader.h"
#include "ui/shell/PauseHandler.h"
#include "ui/views/UIBehaviour_Component.h"
#include "ui/winscreen/ICoinsAnimator.h"

namespace monetization {
class MusicHandler;
}

namespace economy {

class UI_ChestOpeningAnimation : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_ChestOpeningAnimation, ui::UIBehaviour_Component)
public:
    static constexpr const char* kChestAnimation = "ChestAnimation";
    static constexpr const char* kEmpty = "Empty";
    static constexpr float kEndDelay = 0.1f;

    // Builds one opening burst under the given parent.
    std::function<engine::SceneObject*(engine::SceneObject*)> chestOpeningVFXTemplate;
    framework::ResourceRewardArrayEvent* onChestOpen = nullptr;
    gameplay::IPlayableSound* chestOpeningSFX = nullptr;
    monetization::MusicHandler* musicHandler = nullptr;
    framework::SimpleEvent* onChestCollected = nullptr;
    framework::Action<> onRewardsCredited;
    ui::PauseHandler* pauseHandler = nullptr;
    Resource* goldResource = nullptr;
    engine::Handle<UI_ChestOpening> chestOpening;
    engine::Handle<ui::SecventialFader> secventialFader;
    engine::Handle<ui::SecventialFader> coinsHolderFader;
    framework::SimpleEvent* onChestCoinsAnimationEnded = nullptr;
    ui::ICoinsAnimator* coinsAnimator = nullptr;
    engine::Handle<engine::Animator> animator;
    float chestOpeningDelay = 0.f;
    float sfxDelay = 0.f;
    int defaultSortingOrder = 0;
    // Whose kept prize this screen credits.
    WinChestHandler* winChestHandler = nullptr;

    void Play();
    void ChestOpeningShakeStarted();
    void Collect();
    void PlayCoinsAnimation();
    void Deactivated() override;

    bool IsCollected() const { return isCollected_; }
    void SetCollected(bool collected) { isCollected_ = collected; }
    const std::vector<ResourceReward*>& Rewards() const { return rewards_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChestOpen(const std::vector<ResourceReward*>& rewards);
    void End(float delay);

    bool isCollected_ = false;
    std::vector<ResourceReward*> rewards_;
};

}  // namespace economy

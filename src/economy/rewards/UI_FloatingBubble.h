#pragma once
// The floating reward bubble of the gameplay screen: now and then, while a
// rewarded ad is ready, a bubble offering a reward drifts from edge to edge
// of its move area, a little faster each leg. A tap offers the rewarded ad
// at "reward_bubble"; a watched ad grants the offer.
//
// Timer: each frame, only while `rewardBubbleActivated` holds, the rewarded
// format is ready and the timer is on, the frame's game time is counted.
// The first bubble starts once more than `rewardBubbleDelay` seconds are
// counted, each later one once more than cooldown + duration seconds are
// counted since the previous one started. While no ad is ready nothing is
// counted, so a shown bubble's lifetime stands still too.
//
// A bubble ends when more than `rewardBubbleDuration` counted seconds have
// passed since it started (checked as it moves), when it is tapped (whatever
// the ad answers), when it is dropped outside its area, or on a deactivate
// event. Pause hides it where it is and stops the timer; continue shows it
// again and moves on.
//
// A tap takes the first answer of the ad only: a network that reports the
// reward twice still gives one award. With `modifyCurrencyAmount` the bubble
// awards the offer itself, Award(amount, "reward_bubble"); onRewardCollected
// follows either way.
//
// A leg moves at `speed` canvas units per second, never below kMinSpeed, so
// a leg always ends even with no increment.
// Main thread only.

#include <vector>

#include "economy/rewards/FloatingBubbleRewardPromise.h"
#include "engine/animation/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/GraphicRaycaster.h"
#include "engine/gui/Image.h"
#include "engine/gui/PointerEventData.h"
#include "engine/gui/Text.h"
#include "framework/events/Action.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/Vector3Promise.h"
#include "framework/systems/Condition.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdsSystem.h"
#include "ui/animation/UI_CustomFader.h"

namespace economy {

class UI_FloatingBubble : public engine::Component,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IPointerClickHandler {
    VIALMIX_TYPE(UI_FloatingBubble, engine::Component)
public:
    static constexpr const char* kPlacement = "reward_bubble";
    static constexpr float kMinSpeed = 20.f;

    // Remote configuration.
    framework::IntVariable_Configurable* rewardBubbleDuration = nullptr;
    framework::BoolVariable_Configurable* rewardBubbleActivated = nullptr;
    framework::IntVariable_Configurable* rewardBubbleDelay = nullptr;
    framework::IntVariable_Configurable* rewardBubbleCooldown = nullptr;

    monetization::AdsSystem* adsSystem = nullptr;
    FloatingBubbleRewardPromise* floatingBubbleRewardPromise = nullptr;
    framework::Vector3Promise* bubbleStartPositionPromise = nullptr;
    framework::Condition* activateCondition = nullptr;
    std::vector<framework::SimpleEvent*> onBubbleTimerStartEvents;
    std::vector<framework::SimpleEvent*> onBubbleDeactivateEvents;
    std::vector<framework::SimpleEvent*> onPauseBubbleEvents;
    std::vector<framework::SimpleEvent*> onBubbleContinueEvents;

    // View.
    engine::Handle<engine::Image> resourceIcon;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::GraphicRaycaster> graphicRaycaster;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<ui::Rotate> rotate;
    engine::Handle<engine::RectTransform> bubbleMoveArea;
    engine::Handle<engine::Image> timerFillAmount;

    // Tuning.
    float fadeDuration = 0.3f;
    float speedIncrement = 20.f;
    float maxSpeed = 300.f;

    bool modifyCurrencyAmount = true;
    framework::Action<const FloatingBubbleReward&> onRewardCollected;
    framework::Action<bool> OnStateChanged;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active);

    void PlayTimer() { bubbleTimerActive_ = true; }
    void ShowFloatingBubble() { StartBubble(); }
    void Kill() { tween_.Kill(); }

    void BubbleTimerStart();
    void BubbleDeactivate();
    void PauseBubble();
    void ContinueBubble();

    // The next leg's end, on an edge of the area (anchored coordinates).
    engine::Vec2 GetPoint();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    // What tests and the scene read.
    float TimeInGame() const { return timeInGame_; }
    float LastBubbleTime() const { return lastBubbleTime_; }
    bool TimerActive() const { return bubbleTimerActive_; }
    float Speed() const { return speed_; }
    const FloatingBubbleReward& Reward() const { return reward_; }
    bool Dragging() const { return dragging_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(const engine::Time& time) override;

private:
    void StartBubble();
    void PlaceAt(engine::Vec3 world);
    void RestartBubble();
    void EndBubble();
    void ToggleBubble(bool visible);
    void FadeCanvas(float alpha, bool disableAtEnd);
    void SetInput(bool on);
    void OnMoveUpdate();
    engine::Vec2 HalfRoom() const;
    void Subscribe(bool on);

    float timeInGame_ = 0.f;
    float lastBubbleTime_ = -1.f;
    float speed_ = 0.f;
    bool bubbleTimerActive_ = false;
    FloatingBubbleReward reward_;
    engine::TweenHandle tween_;
    engine::TweenHandle fadingTween_;
    bool isActive_ = false;
    engine::Handle<engine::RectTransform> bubbleRectTransform_;
    bool prevOnX = false;
    bool prevOnTop = false;
    bool prevOnRight = false;
    bool dragging_ = false;
    // Which tap an ad answer belongs to; an answer for a tap already answered
    // is dropped.
    int tap_ = 0;
    int answeredTap_ = 0;
    bool subscribed_ = false;
};

}  // namespace economy

/*
 * Runs the bubble from a counted clock, a chain of movement tweens and a fade. Update decides when
 * StartBubble picks an offer and places the bubble; RestartBubble then moves it one leg and calls
 * itself on completion, while OnMoveUpdate checks the lifetime. EndBubble is the common way out
 * for timeout, tap, a drop outside and the deactivate event. `timeInGame_` and `lastBubbleTime_`
 * share one clock, so the lifetime and the gap between bubbles stop together when counting stops.
 */
#include "economy/rewards/UI_FloatingBubble.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/TweenShortcuts.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WorldTransform.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_FloatingBubble);

namespace {
using EventListener = framework::Listener<>;
constexpr const char* kSource = "reward_bubble";
}  // namespace

void UI_FloatingBubble::Awake() { bubbleRectTransform_ = GetComponent<engine::RectTransform>(); }

void UI_FloatingBubble::OnEnable() { Subscribe(true); }

void UI_FloatingBubble::OnDisable() { Subscribe(false); }

// The flag makes a repeated call with the same value do nothing, so no handler is wired twice. The
// event lists are read again on unsubscribing, so they should hold the same events as when it
// subscribed.
void UI_FloatingBubble::Subscribe(bool on) {
    if (on == subscribed_) return;
    subscribed_ = on;
    const std::pair<const std::vector<framework::SimpleEvent*>*, void (UI_FloatingBubble::*)()> wiring[] = {
        {&onBubbleTimerStartEvents, &UI_FloatingBubble::BubbleTimerStart},
        {&onBubbleDeactivateEvents, &UI_FloatingBubble::BubbleDeactivate},
        {&onPauseBubbleEvents, &UI_FloatingBubble::PauseBubble},
        {&onBubbleContinueEvents, &UI_FloatingBubble::ContinueBubble}};
    for (const auto& [events, handler] : wiring)
        for (framework::SimpleEvent* e : *events)
            if (e) e->SetSubscribed(on, EventListener::Bind(this, handler));
}

void UI_FloatingBubble::SetIsActive(bool active) {
    isActive_ = active;
    OnStateChanged(active);
}

void UI_FloatingBubble::Update(const engine::Time& time) {
    if (!rewardBubbleActivated || !rewardBubbleActivated->Value()) return;
    if (!adsSystem || !adsSystem->rewardedAds.IsReady() || !bubbleTimerActive_) return;
    timeInGame_ += time.deltaTime;
    if (!(timeInGame_ > static_cast<float>(rewardBubbleDelay ? rewardBubbleDelay->Value() : 0))) return;
    // Measured from start to start, hence the duration is part of it: cooldown 30 and duration 15
    // after a start at 12 let the next bubble begin once the clock passes 57.
    const float gap = static_cast<float>((rewardBubbleCooldown ? rewardBubbleCooldown->Value() : 0) +
                                         (rewardBubbleDuration ? rewardBubbleDuration->Value() : 0));
    // A negative last time means no bubble has started since the timer was reset, so only the
    // delay applies.
    if (lastBubbleTime_ >= 0.f && !(timeInGame_ > lastBubbleTime_ + gap)) return;
    // Set before the start because OnMoveUpdate measures the bubble's age from it.
    lastBubbleTime_ = timeInGame_;
    StartBubble();
}

void UI_FloatingBubble::BubbleTimerStart() {
    // A refused start leaves the clock and a timer already running as they were.
    if (activateCondition && !activateCondition->IsValid()) return;
    bubbleTimerActive_ = true;
    timeInGame_ = 0.f;
    lastBubbleTime_ = -1.f;
}

void UI_FloatingBubble::StartBubble() {
    // Drawn once per bubble and kept, so the tap pays the offer that was shown.
    reward_ = floatingBubbleRewardPromise ? floatingBubbleRewardPromise->Get() : FloatingBubbleReward{};
    if (engine::Image* icon = resourceIcon.Get()) icon->sprite = reward_.resource ? reward_.resource->Image : std::string();
    if (engine::Text* text = amountText.Get()) text->text = "x" + std::to_string(reward_.amount);
    if (engine::Canvas* c = canvas.Get()) {
        c->SetEnabled(true);
        // A canvas switched off is not laid out: lay it out now, so the start
        // point lands in the area as it is on screen.
        c->UpdateLayout();
    }
    SetInput(true);
    FadeCanvas(1.f, false);
    if (bubbleStartPositionPromise) PlaceAt(bubbleStartPositionPromise->Get());
    speed_ = 0.f;
    RestartBubble();
}

void UI_FloatingBubble::PlaceAt(engine::Vec3 world) {
    engine::RectTransform* rect = bubbleRectTransform_.Get();
    engine::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
    if (!parent) return;
    // Through the anchored position, which the layout keeps; the move is the
    // step from where the pivot is now to the point, in the parent's space.
    const engine::Vec2 local = parent->WorldToLocal({world.x, world.y});
    const engine::Vec3 now = rect->LocalPosition();
    const engine::Vec2 at = rect->AnchoredPosition();
    // For example, a pivot at local x 10 sent to local x 60 moves an anchored x of 5 to 55.
    rect->SetAnchoredPosition({at.x + local.x - now.x, at.y + local.y - now.y});
}

void UI_FloatingBubble::RestartBubble() {
    SetIsActive(true);
    // With the default tuning the legs run at 20, 40, 60 and so on up to 300. The outer max comes
    // last, so kMinSpeed holds even if maxSpeed is set lower.
    speed_ = std::max(kMinSpeed, std::min(speed_ + speedIncrement, maxSpeed));
    if (ui::Rotate* spinner = rotate.Get()) spinner->SetSpeed(engine::Random::Range(-0.5f, 0.5f));
    const engine::Vec2 target = GetPoint();
    engine::RectTransform* rect = bubbleRectTransform_.Get();
    tween_.Kill();
    if (!rect) return;
    // The tween's callbacks hold handles, not raw pointers, and check them before each use.
    engine::Handle<engine::RectTransform> h(rect);
    engine::Handle<UI_FloatingBubble> self(this);
    tween_ = engine::AnchorPosTo({[h] { return h ? h->AnchoredPosition() : engine::Vec2{}; },
                                  [h](engine::Vec2 p) {
                                      if (engine::RectTransform* r = h.Get()) r->SetAnchoredPosition(p);
                                  }},
                                 target, speed_, Owner());
    // Speed based, so the value passed as `speed_` is a rate: a leg of 600 units at 40 takes 15
    // seconds.
    tween_.SetSpeedBased().SetEase(engine::Ease::Linear);
    tween_.OnUpdate([self] {
        if (self) self->OnMoveUpdate();
    });
    tween_.OnComplete([self] {
        if (self) self->RestartBubble();
    });
}

void UI_FloatingBubble::OnMoveUpdate() {
    const float duration = static_cast<float>(rewardBubbleDuration ? rewardBubbleDuration->Value() : 0);
    const float elapsed = timeInGame_ - lastBubbleTime_;
    if (elapsed > duration) {
        EndBubble();
        tween_.Kill();
        return;
    }
    // Age 6 of 15 fills 0.4; a zero duration shows a full ring instead of dividing by zero.
    if (engine::Image* fill = timerFillAmount.Get()) fill->SetFillAmount(duration > 0.f ? elapsed / duration : 1.f);
}

// How far the bubble may go from the area's middle and stay inside: an area 1000 wide and a bubble
// 200 wide give 400 each way. A bubble larger than the area gets 0, which also keeps the random
// ranges in order.
engine::Vec2 UI_FloatingBubble::HalfRoom() const {
    engine::RectTransform* area = bubbleMoveArea.Get();
    engine::RectTransform* bubble = bubbleRectTransform_.Get();
    if (!area || !bubble) return {};
    const engine::Vec2 room = area->Size() - bubble->Size();
    return {std::max(0.f, room.x * 0.5f), std::max(0.f, room.y * 0.5f)};
}

engine::Vec2 UI_FloatingBubble::GetPoint() {
    const engine::Vec2 half = HalfRoom();
    const float p = engine::Random::Value();
    if (p > 0.5f && !prevOnX) {
        prevOnX = true;
        const float q = engine::Random::Value();
        const float x = engine::Random::Range(-half.x, half.x);
        if (q > 0.5f && !prevOnTop) {
            prevOnTop = true;
            return {x, half.y};
        }
        prevOnTop = false;
        return {x, -half.y};
    }
    prevOnX = false;
    const float q = engine::Random::Value();
    const float y = engine::Random::Range(-half.y, half.y);
    if (q > 0.5f && !prevOnRight) {
        prevOnRight = true;
        return {half.x, y};
    }
    prevOnRight = false;
    return {-half.x, y};
}

void UI_FloatingBubble::EndBubble() {
    // Input goes off first, so the bubble cannot be tapped while it fades.
    SetInput(false);
    tween_.Kill();
    FadeCanvas(0.f, true);
}

void UI_FloatingBubble::FadeCanvas(float alpha, bool disableAtEnd) {
    // One fade at a time: a new one replaces the one still running.
    fadingTween_.Kill();
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        // With no group to fade, the end state is applied at once.
        if (disableAtEnd) {
            if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
            SetIsActive(false);
        }
        return;
    }
    engine::Handle<engine::CanvasGroup> g(group);
    fadingTween_ = engine::FadeTo({[g] { return g ? g->alpha : 0.f; },
                                   [g](float a) {
                                       if (engine::CanvasGroup* cg = g.Get()) cg->alpha = a;
                                   }},
                                  alpha, fadeDuration, Owner());
    if (disableAtEnd) {
        engine::Handle<UI_FloatingBubble> self(this);
        fadingTween_.OnComplete([self] {
            if (!self) return;
            if (engine::Canvas* c = self->canvas.Get()) c->SetEnabled(false);
            // The bubble counts as active until the fade is over, and listeners hear of the end
            // only then.
            self->SetIsActive(false);
        });
    }
}

void UI_FloatingBubble::SetInput(bool on) {
    if (engine::GraphicRaycaster* r = graphicRaycaster.Get()) r->SetEnabled(on);
}

void UI_FloatingBubble::ToggleBubble(bool visible) {
    SetInput(visible);
    FadeCanvas(visible ? 1.f : 0.f, false);
}

void UI_FloatingBubble::PauseBubble() {
    bubbleTimerActive_ = false;
    // Paused, not killed, so ContinueBubble can resume the same leg.
    tween_.Pause();
    SetIsActive(false);
    ToggleBubble(false);
}

void UI_FloatingBubble::ContinueBubble() {
    SetIsActive(true);
    ToggleBubble(true);
    bubbleTimerActive_ = true;
    tween_.Play();
}

void UI_FloatingBubble::BubbleDeactivate() {
    // Without this, Update could start the next bubble after the cooldown.
    bubbleTimerActive_ = false;
    EndBubble();
}

void UI_FloatingBubble::OnBeginDrag(engine::PointerEventData&) {
    dragging_ = true;
    // Stops the leg from pulling against the finger; with it stop the lifetime checks, until a new
    // leg begins.
    tween_.Kill();
}

void UI_FloatingBubble::OnDrag(engine::PointerEventData& data) {
    engine::RectTransform* rect = bubbleRectTransform_.Get();
    if (!rect) return;
    // Screen pixels to canvas units: the canvas's own scale, the same both ways.
    const engine::Canvas* c = canvas.Get();
    const float scale = c && c->ScaleFactor() > 0.f ? c->ScaleFactor() : 1.f;
    const engine::Vec2 at = rect->AnchoredPosition();
    // At scale 2 a drag of 30 pixels moves the bubble 15 units.
    rect->SetAnchoredPosition({at.x + data.delta.x / scale, at.y + data.delta.y / scale});
}

void UI_FloatingBubble::OnEndDrag(engine::PointerEventData&) {
    const engine::RectTransform* rect = bubbleRectTransform_.Get();
    const engine::Vec2 half = HalfRoom();
    const engine::Vec2 at = rect ? rect->AnchoredPosition() : engine::Vec2{};
    // With half room 400, a drop at x 400 starts a new leg from there and one at 420 ends the
    // bubble.
    if (std::fabs(at.x) > half.x || std::fabs(at.y) > half.y)
        EndBubble();
    else
        RestartBubble();
    dragging_ = false;
}

void UI_FloatingBubble::OnPointerClick(engine::PointerEventData&) {
    // A click that arrives before the drag has ended is not a tap.
    if (dragging_) return;
    SetInput(false);
    if (!adsSystem) return;
    const int tap = ++tap_;
    engine::Handle<UI_FloatingBubble> self(this);
    // Whichever answer comes first settles the tap; any later one is dropped.
    auto first = [self, tap] {
        // After tap 2 is answered, a second answer to it and a late one to tap 1 are both dropped,
        // since 2 >= 2 and 2 >= 1.
        if (!self || self->answeredTap_ >= tap) return false;
        self->answeredTap_ = tap;
        return true;
    };
    adsSystem->rewardedAds.AttemptShow(
        kPlacement,
        [self, first] {
            if (!first()) return;
            self->EndBubble();
            // Copied, so a listener that starts another bubble cannot change the offer being
            // reported.
            const FloatingBubbleReward reward = self->reward_;
            if (self->modifyCurrencyAmount && reward.resource) reward.resource->Award(reward.amount, kSource);
            self->onRewardCollected(reward);
        },
        [self, first] {
            if (first()) self->EndBubble();
        },
        nullptr);
}

}  // namespace economy

/*
 * Presents one onboarding step: raises the target's canvas, lays a button over it and moves a hand
 * and a text panel to it. The checker's action and the generic event both lead to OnboardTarget,
 * which sets the text and calls StartOnboarding at once or after a delay. That places everything
 * and ends in Open, which asks for the view's first state to be shown; OnClosed later restores the
 * target's canvas. pendingStart holds both the start delay and the retry made by Open, so a new
 * target cancels either one.
 */
#include "ui/views/UIBehaviour_GenericOnboarding.h"

#include "engine/animation/TweenShortcuts.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/GraphicRaycaster.h"
#include "framework/runtime/Log.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UIBehaviour_GenericOnboarding);

namespace {
constexpr char kActionTag = 0;
constexpr char kStartTag = 0;
// Where hidden UI waits, out of sight.
constexpr engine::Vec3 kParked{10000.f, 10000.f, 10000.f};

engine::TweenProperty<engine::Vec2> Anchored(engine::RectTransform* rect) {
    engine::Handle<engine::RectTransform> h(rect);
    return {[h] { return h ? h->AnchoredPosition() : engine::Vec2{}; },
            [h](engine::Vec2 p) {
                if (h) h->SetAnchoredPosition(p);
            }};
}
}  // namespace

void UIBehaviour_GenericOnboarding::Awake() {
    UIBehaviour::Awake();
    // Taken before OnboardTarget can put a locale's substitute font on the text, so later steps
    // still start from the original font.
    if (text) data_.defaultFont = text->font;
}

void UIBehaviour_GenericOnboarding::OnEnable() {
    UIBehaviour::OnEnable();
    Subscribe(true);
}

void UIBehaviour_GenericOnboarding::OnDisable() {
    UIBehaviour::OnDisable();
    Subscribe(false);
}

void UIBehaviour_GenericOnboarding::Subscribe(bool on) {
    using ActionListener = framework::Listener<const gameplay::OnboardingObject&>;
    if (onboardingChecker) {
        const ActionListener l = ActionListener::Bind(this, &UIBehaviour_GenericOnboarding::OnboardingAction);
        if (on) onboardingChecker->onboardingAction += l;
        else onboardingChecker->onboardingAction -= l;
    }
    if (genericOnboardingEvent) {
        genericOnboardingEvent->SetSubscribed(
            on, framework::GenericOnboardingEvent::ListenerType::ForTarget(
                    this, &kStartTag, [this](const std::string& t, gameplay::OnboardingTarget* const& target) {
                        OnboardingStart(t, target);
                    }));
    }
}

void UIBehaviour_GenericOnboarding::OnboardingAction(const gameplay::OnboardingObject& onboarding) {
    const gameplay::OnboardingItem item = onboarding.variable ? onboarding.variable->Item() : gameplay::OnboardingItem{};
    bool answered = false;
    for (const auto& t : onboardingTargets) {
        gameplay::OnboardingTarget* target = t.Get();
        // Targets are matched by the identity of their variable. A null variable is ruled out
        // first, or it would match targets that have none.
        if (!target || !onboarding.variable || target->variable != onboarding.variable) continue;
        answered = true;
        OnboardTarget(item.text, target, delay);
    }
    if (!answered)
        framework::Log::Warning("No onboarding target answers " +
                                (onboarding.variable ? onboarding.variable->Name() : std::string("(no variable)")) +
                                "; it is marked displayed and not shown",
                                {}, 1);
}

void UIBehaviour_GenericOnboarding::OnboardingStart(const std::string& onboardingText,
                                                     gameplay::OnboardingTarget* target) {
    OnboardTarget(onboardingText, target, delay);
}

void UIBehaviour_GenericOnboarding::OnboardTarget(const std::string& onboardingText, gameplay::OnboardingTarget* target,
                                                   float delaySeconds) {
    if (!target) return;
    data_.currentTarget = target;
    target->Initialize();
    data_.keepCanvas = false;
    if (engine::Text* t = text.Get()) {
        const std::string substitute = locale ? locale->GetFont(data_.defaultFont) : std::string();
        // An empty answer from the locale means that it has no substitute, and the default font is
        // put back in case an earlier step replaced it.
        t->font = substitute.empty() ? data_.defaultFont : substitute;
        // Empty text leaves the label as it was; StartOnboarding moves the whole panel out of
        // sight in that case.
        if (!onboardingText.empty()) t->text = locale ? locale->Localize(onboardingText) : onboardingText;
    }
    auto& scheduler = engine::RoutineScheduler::Main();
    // Drops a start or a retry still waiting for an earlier target, which would otherwise run
    // after this one.
    scheduler.Stop(data_.pendingStart);
    if (delaySeconds <= 0.f) {
        StartOnboarding(onboardingText, target);
        return;
    }
    engine::Handle<UIBehaviour_GenericOnboarding> self(this);
    engine::Handle<gameplay::OnboardingTarget> shown(target);
    // The text is copied into the callback and both objects are held by handle, since either may
    // be gone when the delay ends.
    data_.pendingStart = scheduler.CallDelayed(delaySeconds, [self, shown, onboardingText] {
        if (self && shown) self->StartOnboarding(onboardingText, shown.Get());
    });
}

engine::Vec2 UIBehaviour_GenericOnboarding::OverlayPoint(const engine::RectTransform& target) const {
    engine::Button* b = button.Get();
    engine::RectTransform* space = b ? b->GetComponent<engine::RectTransform>()->ParentRect() : nullptr;
    if (!space) return {};
    // Takes the target's centre into the space of the button's parent and measures it from that
    // rectangle's centre, which suits the centred anchors set by SetButtonSize. If the parent's
    // centre is at (500, 300) and the target's at (700, 400), the result is (200, 100).
    return space->WorldToLocal(target.WorldRect().Center()) - space->GetRect().Center();
}

void UIBehaviour_GenericOnboarding::SetButtonSize(gameplay::OnboardingTarget* target) {
    engine::Button* b = button.Get();
    auto* from = target ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!b || !from) return;
    // The button sits in the overlay's own space, so it takes the target's
    // drawn size rather than its anchors (which refer to the target's parent).
    auto* rect = b->GetComponent<engine::RectTransform>();
    // The current position is kept, because StartOnboarding moves the button from there with a
    // tween.
    rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, rect->AnchoredPosition(), from->Size());
}

void UIBehaviour_GenericOnboarding::StartOnboarding(const std::string& onboardingText,
                                                     gameplay::OnboardingTarget* target) {
    if (!target) return;
    engine::SceneObject* owner = target->Owner();
    if (auto* own = owner->GetComponent<engine::Canvas>()) {
        // Tells OnClosed that the canvas belongs to the target and must be kept; a canvas added
        // below is destroyed there instead. The target's own raycaster stays off until then.
        data_.keepCanvas = true;
        data_.targetCanvas = own;
        if (auto* raycaster = owner->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(false);
    } else {
        data_.targetCanvas = owner->AddComponent<engine::Canvas>();
    }
    engine::Canvas* canvas = data_.targetCanvas.Get();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kTargetSortingOrder;

    SetButtonSize(target);
    auto* targetRect = target->GetComponent<engine::RectTransform>();
    const engine::Vec2 at = targetRect ? OverlayPoint(*targetRect) : engine::Vec2{};
    if (engine::Button* b = button.Get()) {
        // The one button serves each target in turn; without this, a click would also run the
        // actions of earlier targets.
        b->onClick.RemoveAllListeners();
        if (!target->skipPopupClear) {
            engine::Handle<UIBehaviour_GenericOnboarding> self(this);
            b->onClick.AddListener([self] {
                if (self) self->ClosePopups();
            });
        }
        // The callback has its own handle to the target, because closing the popups can clear
        // currentTarget before it runs.
        engine::Handle<gameplay::OnboardingTarget> shown(target);
        b->onClick.AddListener([shown] {
            if (shown) shown->Action();
        });
        engine::AnchorPosTo(Anchored(b->GetComponent<engine::RectTransform>()), at, kMoveDuration, b->Owner());
    }
    if (engine::RectTransform* h = hand.Get()) {
        // The hand may still be bouncing at the previous target, and that endless tween would
        // compete with the new move.
        data_.handMoveTween.Kill();
        // Both points are measured from the target's centre. With the centre at (200, 100), a
        // handOffset of 50 and a handMoveOffset of (0, 80), the hand comes to rest at (200, 50)
        // and then swings between there and (200, 20).
        const engine::Vec2 rest = at - engine::Vec2{0.f, handOffset};
        const engine::Vec2 bounce = at - handMoveOffset;
        engine::Handle<UIBehaviour_GenericOnboarding> self(this);
        engine::Handle<engine::RectTransform> handle(h);
        const float legSeconds = handMoveDuration;
        data_.handMoveTween = engine::AnchorPosTo(Anchored(h), rest, kMoveDuration, h->Owner());
        data_.handMoveTween.OnComplete([self, handle, bounce, legSeconds] {
            if (!self || !handle) return;
            // Kept in the same field as the first move, so one Kill stops whichever is running;
            // with endless loops this tween does not finish by itself.
            self->data_.handMoveTween = engine::AnchorPosTo(Anchored(handle.Get()), bounce, legSeconds, handle->Owner());
            self->data_.handMoveTween.SetLoops(-1, engine::LoopType::Yoyo);
        });
    }
    if (engine::RectTransform* panel = textPanel.Get()) {
        if (onboardingText.empty()) {
            panel->SetLocalPosition(kParked);
        } else {
            // The panel follows the target in height only: a centre at y 100 and a textOffset of
            // 150 give (0, 250).
            const engine::Vec2 above{0.f, at.y + textOffset};
            // A parked panel is put straight in place, or it would slide in from its distant
            // waiting point.
            if (panel->LocalPosition().x >= kParked.x) panel->SetAnchoredPosition(above);
            engine::AnchorPosTo(Anchored(panel), above, kMoveDuration, panel->Owner());
        }
    }
    Open();
}

void UIBehaviour_GenericOnboarding::Open() {
    UIStateBase* state = activeStates.empty() ? nullptr : activeStates.front();
    if (!state) return;
    if (!pauseHandler) {
        state->Activate();
        return;
    }
    // Play pauses under the overlay; while it cannot (a pour running) the
    // overlay waits for it.
    pauseHandler->Pause(state);
    if (!pauseHandler->LastPauseRefused()) return;
    engine::Handle<UIBehaviour_GenericOnboarding> self(this);
    // Tries again until the pause is accepted or no target is left. The wait uses pendingStart, so
    // a new target replaces it.
    data_.pendingStart = engine::RoutineScheduler::Main().CallDelayed(kRetryOpenSeconds, [self] {
        if (self && self->CurrentTarget()) self->Open();
    });
}

void UIBehaviour_GenericOnboarding::ClosePopups() {
    // Undoes the pause made in Open; without a pause handler the popups are cleared through the UI
    // system.
    if (pauseHandler) pauseHandler->Unpause();
    else if (uiSystem) uiSystem->ClearAllPopups();
}

void UIBehaviour_GenericOnboarding::OnClosed() {
    // The base runs first, so onClose listeners are called while the current target is still set.
    UIBehaviour::OnClosed();
    data_.handMoveTween.Kill();
    gameplay::OnboardingTarget* target = data_.currentTarget.Get();
    if (!target) return;
    // Reported before the target is cleared below, as the name comes from it.
    if (tutorialCompleted) tutorialCompleted(target->tutorialName);
    if (engine::Canvas* canvas = data_.targetCanvas.Get()) {
        if (data_.keepCanvas) {
            canvas->overrideSorting = false;
            if (auto* raycaster = target->Owner()->GetComponent<engine::GraphicRaycaster>()) raycaster->SetEnabled(true);
        } else {
            canvas->Destroy();
        }
    }
    data_.targetCanvas = {};
    // Clearing the target also ends any retry by Open and keeps a further close from reporting the
    // same tutorial again.
    data_.currentTarget = {};
}

}  // namespace ui

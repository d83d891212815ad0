#pragma once
// The onboarding overlay. When the checker chooses an onboarding, every
// target listed here that answers to its variable is made current in turn
// (the last one wins) and, `delay` seconds later, shown: the target is drawn
// above the overlay on a canvas of its own (its own canvas when it has one,
// with its raycaster off meanwhile; else one added for the time), the tap
// button is laid over it, the hand bounces next to it and the text panel
// sits `textOffset` above it (parked far off screen when the item has no
// text); then the view's first state opens the overlay, through the pause
// handler (see pauseHandler). A tap on the button closes the popups (unless
// the target's skipPopupClear) and runs the target's Action. When the view closes, the hand stops, the completion is
// reported as the target's tutorialName and the target's canvas is put back
// as it was (an added canvas destroyed).
//
// A chosen onboarding that no target answers is still displayed (the checker
// marked it) and shows nothing; a warning names its variable.

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/TweenHandle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "framework/events/GenericOnboardingEvent.h"
#include "gameplay/tutorial/OnboardingTarget.h"
#include "gameplay/tutorial/OnboardingVariable_Checker.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/shell/PauseHandler.h"
#include "ui/views/UIBehaviour.h"

namespace ui {

class UIBehaviour_GenericOnboarding : public UIBehaviour {
    VIALMIX_TYPE(UIBehaviour_GenericOnboarding, UIBehaviour)
public:
    // Sorting order of the target's canvas while it is shown.
    static constexpr int kTargetSortingOrder = 97;
    static constexpr float kMoveDuration = 0.1f;
    static constexpr float kRetryOpenSeconds = 0.2f;

    framework::GenericOnboardingEvent* genericOnboardingEvent = nullptr;
    float delay = 0.33f;
    float textOffset = 0.f;
    float handOffset = 0.f;
    engine::Vec2 handMoveOffset{0.f, 0.f};
    float handMoveDuration = 0.5f;
    // The analytics completion: called with the target's tutorialName.
    std::function<void(const std::string&)> tutorialCompleted;
    services::LocalizationSystem* locale = nullptr;
    // Opens and closes the overlay as every popup shown during play does
    // (play pauses under it and resumes after); none: the state is opened and
    // the popups cleared directly.
    PauseHandler* pauseHandler = nullptr;
    gameplay::OnboardingVariable_Checker* onboardingChecker = nullptr;
    std::vector<engine::Handle<gameplay::OnboardingTarget>> onboardingTargets;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::RectTransform> textPanel;
    engine::Handle<engine::RectTransform> hand;
    engine::Handle<engine::Button> button;

    void OnboardingAction(const gameplay::OnboardingObject& onboarding);
    void OnboardingStart(const std::string& onboardingText, gameplay::OnboardingTarget* target);
    void OnboardTarget(const std::string& onboardingText, gameplay::OnboardingTarget* target, float delaySeconds);
    void StartOnboarding(const std::string& onboardingText, gameplay::OnboardingTarget* target);
    void SetButtonSize(gameplay::OnboardingTarget* target);
    void OnClosed() override;
    // What a tap on the target does first, and the back key: the overlay and
    // the popups close.
    void ClosePopups();

    gameplay::OnboardingTarget* CurrentTarget() const { return data_.currentTarget.Get(); }
    // The target's canvas while it is shown: its own (kept) or the added one.
    engine::Canvas* TargetCanvas() const { return data_.targetCanvas.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool on);
    void Open();
    // `target`'s centre in the overlay's space (where the button, hand and
    // panel are placed).
    engine::Vec2 OverlayPoint(const engine::RectTransform& target) const;

    struct Data {
        engine::Handle<gameplay::OnboardingTarget> currentTarget;
        engine::Handle<engine::Canvas> targetCanvas;
        bool keepCanvas = false;
        std::string defaultFont;
        engine::TweenHandle handMoveTween;
        engine::RoutineHandle pendingStart;
    } data_;
};

}  // namespace ui

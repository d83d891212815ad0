/*
 * Builds the onboarding overlay as a canvas of its own and wires it to the shared state, event and
 * checker assets. The canvas holds a dim backdrop, a clear button, a hand and a text panel, all
 * driven by one view component. Each power-up button that was passed in gets a target component,
 * which is also listed in the view, so the view can find what to point at. A hidden button at the
 * end links the back key to closing the overlay.
 */
#include "app/scenes/OnboardingBuilder.h"

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/UIBehaviour_GenericOnboarding.h"

namespace app {
namespace {

using kit::At;

// Below the shown target's own canvas (97), above the gameplay screen and
// its popups' dim.
constexpr int kOverlayCanvasOrder = 90;
constexpr engine::Color kPanelTint{0.1f, 0.12f, 0.25f, 0.95f};
constexpr engine::Color kClear{1.f, 1.f, 1.f, 0.f};

// One onboarding: the name its target reports, the asset name of its variable, and the button it
// points at, which may be null.
struct TargetRow {
    const char* name;      // tutorialName, and the variable's "Onboarding_" + name
    const char* variable;
    engine::Button* button;
};

}  // namespace

ui::UIBehaviour_GenericOnboarding* BuildOnboarding(const OnboardingParts& p) {
    auto* system = SceneAsset<ui::UISystem>("UISystem");
    auto* state = SceneAsset<ui::UIStateBase>("OnboardingPopup");
    engine::Canvas* canvas = kit::MakeCanvas(p.uiRoot, "OnboardingCanvas", kOverlayCanvasOrder);
    engine::SceneObject* c = canvas->Owner();
    // The backdrop takes every tap around the target, so nothing under the
    // overlay (a bottle, another button) reacts while it is shown.
    kit::MakeImage(c, "Backdrop", kit::Stretch(), "", kit::kDim);
    // The image is fully transparent but still takes presses, so the button has an area to hit
    // without covering the target's picture. It is made after the backdrop and so lies above it.
    engine::Image* catcher = kit::MakeImage(c, "Button", At({0.5f, 0.5f}, {0, 0}, {180, 180}), "", kClear);
    auto* button = catcher->Owner()->AddComponent<engine::Button>();
    button->targetGraphic = catcher;
    // The hand starts 4000 units below the centre and the text panel 4000 above it, so neither is
    // on the screen before it is placed.
    engine::Image* hand = kit::MakeImage(c, "Hand", At({0.5f, 0.5f}, {0, -4000}, {150, 170}), "onboarding_hand");
    hand->raycastTarget = false;
    engine::Image* panel = kit::MakeImage(c, "TextPanel", At({0.5f, 0.5f}, {0, 4000}, {940, 220}), "panel_inner",
                                          kPanelTint, true);
    panel->raycastTarget = false;
    // Stretched over the panel with a margin: 940 by 220 less 60 and 30 leaves 880 by 190 for the
    // wrapped text.
    engine::Text* text = kit::MakeText(panel->Owner(), "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -30}}, "",
                                       50.f);
    text->horizontalOverflow = engine::HorizontalWrap::Wrap;
    text->raycastTarget = false;

    auto* view = c->AddComponent<ui::UIBehaviour_GenericOnboarding>();
    view->uiSystem = system;
    view->activeStates = {state};
    view->locale = texts::Service();
    view->pauseHandler = SceneAsset<ui::PauseHandler>("PauseHandler");
    view->onboardingChecker = SceneAsset<gameplay::OnboardingVariable_Checker>("OnboardingChecker");
    view->genericOnboardingEvent = SceneAsset<framework::GenericOnboardingEvent>("OnGenericOnboarding");
    view->text = text;
    view->textPanel = panel->GetRectTransform();
    view->hand = hand->GetRectTransform();
    view->button = button;
    view->textOffset = 260.f;
    view->handOffset = 50.f;
    view->handMoveOffset = {0.f, 75.f};
    view->handMoveDuration = 0.45f;
    auto* analytics = SceneAsset<monetization::AnalyticsSystem>("AnalyticsSystem");
    // The lambda keeps its own copy of the asset pointer, since the local is gone when a tutorial
    // completes; without the asset the completion goes unreported.
    view->tutorialCompleted = [analytics](const std::string& name) {
        if (analytics) analytics->TutorialCompleted(name);
    };

    const TargetRow rows[] = {{"undo", "Onboarding_Undo", p.undo},
                              {"restart", "Onboarding_Restart", p.restart},
                              {"extra_bottle", "Onboarding_ExtraBottle", p.extraBottle},
                              {"hint", "Onboarding_Hint", p.hint},
                              {"inversion", "Onboarding_Inversion", p.inversion}};
    for (const TargetRow& r : rows) {
        // A button that was not supplied gets no target; the others keep the order of the rows in
        // the view's list.
        if (!r.button) continue;
        auto* target = r.button->Owner()->AddComponent<gameplay::OnboardingTarget>();
        target->tutorialName = r.name;
        target->variable = SceneAsset<gameplay::OnboardingVariable>(r.variable);
        view->onboardingTargets.emplace_back(target);
    }

    // The back key closes the overlay without the target's action: a button
    // of no size, pressed only by the back key.
    engine::Image* backKey = kit::MakeImage(c, "BackKey", At({0.5f, 0.5f}, {0, 0}, {0, 0}), "", kClear);
    backKey->raycastTarget = false;
    auto* back = backKey->Owner()->AddComponent<engine::Button>();
    back->targetGraphic = backKey;
    // The click listener holds a handle, so a press that comes after the view is destroyed does
    // nothing.
    engine::Handle<ui::UIBehaviour_GenericOnboarding> overlay(view);
    back->onClick.AddPersistentListener([overlay] {
        if (overlay) overlay->ClosePopups();
    });
    // Hands the button to the back key's controller, the only way to press it, as it has no size
    // and takes no raycasts.
    auto* part = backKey->Owner()->AddComponent<ui::BackButtonObject>();
    part->controller = SceneAsset<ui::BackButtonSystem>("BackButtonSystem");
    part->SetButton(back);
    return view;
}

}  // namespace app

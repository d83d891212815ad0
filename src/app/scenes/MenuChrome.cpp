#include "app/scenes/MenuChrome.h"

#include "app/scenes/SceneAssets.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Graphic.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/CanvasReferenceSetter.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "ui/animation/SecventialFader.h"
#include "ui/menus/CanvasActivatorReference.h"
#include "ui/menus/CanvasToggler.h"
#include "ui/menus/UI_BottomBackgroundExtension.h"
#include "ui/menus/UI_ButtonsContextInitializer.h"
#include "ui/menus/UI_ItemBlockOnState.h"
#include "ui/menus/UI_StateObjectToggler.h"
#include "ui/menus/UI_StateToggler.h"

namespace app {
namespace {

// How long after the last bottle is sorted the power-up bar hides (seconds),
// and the pace of its buttons' fades.
constexpr float kPowerUpBarHideDelay = 0.25f;
constexpr float kPowerUpFadeDuration = 0.15f;
constexpr float kPowerUpFadeStagger = 0.05f;

// A button's looks (count, ad badge, price) lie under a canvas group of
// their own that follows the disc: fading them here too would bring back a
// look the button keeps hidden.
bool UnderOwnGroup(const engine::Graphic* g, const engine::SceneObject* button) {
    for (const engine::SceneObject* o = g->Owner(); o && o != button; o = o->Parent())
        if (o->GetComponent<engine::CanvasGroup>()) return true;
    return false;
}

void BuildPowerUpBar(const MenuChromeParts& p) {
    engine::SceneObject* bar = p.powerUpBar;
    auto* group = bar->AddComponent<engine::CanvasGroup>();

    // One fade group per button: its disc, glyph, badge and count together.
    auto* fader = bar->AddComponent<ui::SecventialFader>();
    fader->SetFadeDuration(kPowerUpFadeDuration);
    fader->SetButtonsDelay(kPowerUpFadeStagger);
    for (engine::Button* button : p.powerUpButtons) {
        std::vector<ui::UiElement> groupElements;
        for (engine::Graphic* g : button->Owner()->GetComponentsInChildren<engine::Graphic>(true))
            if (!UnderOwnGroup(g, button->Owner())) groupElements.emplace_back(g);
        fader->objects.push_back(std::move(groupElements));
    }
    auto* byState = bar->AddComponent<ui::UI_StateObjectToggler>();
    byState->uiSystem = p.uiSystem;
    // The onboarding points at a power-up button: the bar stays under it.
    byState->enableStates =
        std::vector<ui::UIStateBase*>{p.gameplayState, SceneAsset<ui::UIStateBase>("OnboardingPopup")};
    byState->secventialFader = fader;

    auto* onLevel = bar->AddComponent<ui::CanvasToggler>();
    onLevel->onEnable = {SceneAsset<framework::SimpleEvent>("OnLevelStart")};
    onLevel->onDisable = {SceneAsset<framework::SimpleEvent>("OnAllBottlesFilled")};
    onLevel->disableDelay = kPowerUpBarHideDelay;

    auto* block = bar->AddComponent<ui::UI_ItemBlockOnState>();
    block->itemToBlock = group;
    block->stateToBlockItem = p.settingsState;
    block->uiSystem = p.uiSystem;
}

}  // namespace

void BuildMenuChrome(const MenuChromeParts& p) {
    auto* context = p.uiRoot->AddComponent<ui::UI_ButtonsContextInitializer>();
    context->showRewardsInWinScreen = SceneAsset<framework::BoolVariable_Configurable>("ShowRewardsInWinScreen");
    context->togglers = {p.topButtons};

    if (p.powerUpBar) BuildPowerUpBar(p);

    if (p.supportButton) {
        auto* support = p.uiRoot->AddComponent<ui::UI_StateToggler>();
        support->element = p.supportButton->Owner();
        support->isEnabled = SceneAsset<framework::BoolVariable_Configurable>("ShowSupportButton");
    }

    if (p.navigationBackground) {
        // Pinned at its top edge, so it grows downwards into the inset.
        engine::RectTransform* back = p.navigationBackground;
        back->Set({0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, back->Size().y});
        back->Owner()->AddComponent<ui::UI_BottomBackgroundExtension>()->rectTransform = back;
    }

    if (p.gameplayCanvas) {
        auto* setter = p.gameplayCanvas->Owner()->AddComponent<framework::CanvasReferenceSetter>();
        setter->canvasReference = SceneAsset<ui::CanvasActivatorReference>("GameplayCanvasReference");
    }
}

}  // namespace app

/*
 * Builds two popup canvases that share their look and most of their wiring but differ in how they
 * are answered. Each build puts the popup component on its canvas, lets Wire fill the common asset
 * fields, then lays out a panel with a preview frame and controls that lead back to the popup.
 * When a popup closes, the listener added by ReportTo calls the matching setter of the win screen
 * animator. In the background popup the back key stands for declining, in the bottle popup for
 * plain closing.
 */
#include "app/scenes/UnlockPopupsBuilder.h"

#include <string>

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/rewards/UI_UnlockBackground.h"
#include "economy/rewards/UI_UnlockBackgroundNoThanksButton.h"
#include "economy/rewards/UI_UnlockBackgroundOkButton.h"
#include "economy/rewards/UI_UnlockBackgroundPreview.h"
#include "economy/rewards/UI_UnlockBottleModel.h"
#include "economy/rewards/UI_UnlockBottleModelButton.h"
#include "economy/rewards/UI_UnlockBottleModelPreview.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "gameplay/level/LevelManager.h"
#include "services/assets/AssetManagementSystem.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/winscreen/WinScreenAnimator.h"

namespace app {
namespace {

using kit::At;

// Over the win screen (40), under the chest (45): the chest is collected
// before the unlock bars fill.
constexpr int kUnlockOrder = 44;
// The spinner while a preview loads, in the panel's ink.
constexpr engine::Color kLoadingTint{0.16f, 0.18f, 0.32f, 0.5f};
// Only the address of this tag is used: ReportTo passes it together with the popup when it makes
// the listener, so the value 0 carries no meaning.
constexpr char kClosedTag = 0;

// Puts the back-key component on the button's own object and ties it to that button. The bottle
// popup does not need this call, because MakeCloseButton already brings the back key with it.
void AddBackKey(engine::Button* button) {
    auto* back = button->Owner()->AddComponent<ui::BackButtonObject>();
    back->controller = SceneAsset<ui::BackButtonSystem>("BackButtonSystem");
    back->SetButton(button);
}

// The panel with its header and title; returns the panel.
engine::SceneObject* Panel(engine::SceneObject* canvas, const char* titleKey) {
    engine::Image* panel = kit::MakeDimmedPanel(canvas, {900, 1400});
    engine::SceneObject* p = panel->Owner();
    // Stretched along the panel's top edge, the header is 900 - 80 = 820 wide and 170 high. Its
    // pivot is its own top middle, raised by 40, so it stands 40 above the panel and covers the
    // upper 130 of it.
    engine::Image* header = kit::MakeImage(p, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 40}, {-80, 170}}, "panel_header",
                                           kit::kWhite, true);
    // The key goes in as the label's text before Localize gets the component; the call takes no
    // key of its own.
    texts::Localize(kit::MakeText(header->Owner(), "Title", kit::Stretch(), titleKey, 72.f));
    return p;
}

// MakeLabelButton returns only the button, so its text is found again by the child name "Label".
// The result is used directly, so that name must stay the same in both places.
engine::Button* LabelButton(engine::SceneObject* parent, const char* name, const kit::Place& place, const char* sprite,
                            const char* key) {
    engine::Button* b = kit::MakeLabelButton(parent, name, place, sprite, key, 64.f);
    texts::Localize(b->Owner()->FindChild("Label")->GetComponent<engine::Text>(),
                    services::LocalizationSystem::TextCase::UPPERCASE);
    return b;
}

// Centred in the preview frame. Both popups call this after making their pictures, so the spinner
// is drawn over them, and it lets clicks through.
engine::Image* LoadingImage(engine::SceneObject* parent) {
    engine::Image* loading = kit::MakeImage(parent, "Loading", At({0.5f, 0.5f}, {0, 0}, {160, 160}), "glyph_restart",
                                            kLoadingTint);
    loading->raycastTarget = false;
    return loading;
}

// The fields both popups take from the data.
void Wire(economy::UI_UnlockPopup* popup, const char* displayEvent, const char* unlockEvent, const char* state) {
    popup->uiSystem = SceneAsset<ui::UISystem>("UISystem");
    popup->unlockState = SceneAsset<ui::UIStateBase>(state);
    // The popup is active in its unlock state alone; this line must follow the one that looks the
    // state up.
    popup->activeStates = {popup->unlockState};
    popup->onNextLevelButtonPress = SceneAsset<framework::SimpleEvent>("OnNextLevelButtonPress");
    popup->onUnlockedPopupDisplay = SceneAsset<framework::SimpleEvent>(displayEvent);
    // The win screen animator and its layout switch are given this same asset, so they all see one
    // value.
    popup->showRewardsInWinScreen = SceneAsset<framework::BoolVariable_Configurable>("ShowRewardsInWinScreen");
    popup->pauseHandler = SceneAsset<ui::PauseHandler>("PauseHandler");
    popup->onUnlock = SceneAsset<framework::StringActionEvent>(unlockEvent);
    popup->assetManagementSystem = SceneAsset<services::AssetManagementSystem>("AssetManagementSystem");
    popup->levelManager = SceneAsset<gameplay::LevelManager>("LevelManager");
}

// `setClosed` is a member function of the win screen animator that can be called without
// arguments. Without a win screen nothing is registered. The listener keeps a handle and checks it
// when it runs, so a popup that closes after the animator is gone reports to nobody instead of
// using a dead pointer.
template <class SetClosed>
void ReportTo(economy::UI_UnlockPopup* popup, ui::WinScreenAnimator* winScreen, SetClosed setClosed) {
    if (!winScreen) return;
    engine::Handle<ui::WinScreenAnimator> target(winScreen);
    popup->onPopupClosed += framework::Listener<>::ForTarget(popup, &kClosedTag, [target, setClosed] {
        if (ui::WinScreenAnimator* w = target.Get()) (w->*setClosed)();
    });
}

// The popup component is added and wired before the panel is filled, because the preview, OK and
// "no thanks" each take a pointer to it.
void BuildBackgroundPopup(engine::SceneObject* uiRoot, ui::WinScreenAnimator* winScreen) {
    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "UnlockBackgroundCanvas", kUnlockOrder);
    engine::SceneObject* c = canvas->Owner();
    auto* popup = c->AddComponent<economy::UI_UnlockBackground>();
    Wire(popup, "OnBackgroundUnlockedPopupDisplay", "OnBackgroundUnlock", "UnlockBackgroundPopup");
    auto* backgrounds = SceneAsset<economy::BackgroundsUnlockingManager>("BackgroundsUnlockingManager");
    popup->backgroundsUnlockingManager = backgrounds;

    engine::SceneObject* p = Panel(c, "unlock_background_title");
    // The home picture is portrait (9:16), framed like a card.
    engine::Image* frame = kit::MakeImage(p, "PreviewFrame", At({0.5f, 0.5f}, {0, 60}, {470, 800}), "panel_inner",
                                          kit::kWhite, true);
    frame->raycastTarget = false;
    // 432 x 768 is exactly 9:16 (48 x 9 by 48 x 16). Inside the 470 x 800 frame it leaves a border
    // of 19 at the sides and 16 above and below.
    engine::Image* picture = kit::MakeImage(frame->Owner(), "Preview", At({0.5f, 0.5f}, {0, 0}, {432, 768}), "");
    picture->raycastTarget = false;
    auto* preview = frame->Owner()->AddComponent<economy::UI_UnlockBackgroundPreview>();
    preview->image = picture;
    preview->loadingImage = LoadingImage(frame->Owner());
    preview->uiUnlockBackground = popup;

    // The two buttons stand side by side, 360 wide with centres 200 either side of the panel's
    // middle: OK covers 20 to 380 and "no thanks" -380 to -20, with 40 between them.
    engine::Button* ok = LabelButton(p, "OkButton", At({0.5f, 0.f}, {200, 150}, {360, 160}), "button_green", "ok");
    auto* select = ok->Owner()->AddComponent<economy::UI_UnlockBackgroundOkButton>();
    select->selectedBackground = SceneAsset<framework::StringVariable>("PlayerData_SelectedBackground");
    // The field's name speaks of bottles, but here it takes the backgrounds manager, the same
    // object the popup got above.
    select->bottleUnlockingManager = backgrounds;
    select->unlockBackground = popup;
    popup->unlockButton = ok->Owner();
    engine::Button* noThanks =
        LabelButton(p, "NoThanksButton", At({0.5f, 0.f}, {-200, 150}, {360, 160}), "button_blue", "unlock_no_thanks");
    noThanks->Owner()->AddComponent<economy::UI_UnlockBackgroundNoThanksButton>()->unlockBackground = popup;
    // Leaving by the back key takes the same path as declining.
    AddBackKey(noThanks);
    ReportTo(popup, winScreen, &ui::WinScreenAnimator::SetBackgroundPopupClosed);
}

// Follows the background popup step by step, with three differences: it also gets the popup open
// and close events, its preview has two layers, and a close button takes the place of the second
// choice.
void BuildBottleModelPopup(engine::SceneObject* uiRoot, ui::WinScreenAnimator* winScreen) {
    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "UnlockBottleModelCanvas", kUnlockOrder);
    engine::SceneObject* c = canvas->Owner();
    auto* popup = c->AddComponent<economy::UI_UnlockBottleModel>();
    Wire(popup, "OnBottleUnlockedPopupDisplay", "OnBottleModelUnlock", "UnlockBottleModelPopup");
    popup->popupEvent = SceneAsset<framework::PopupEvent>("OnPopupOpen");
    popup->closePopupEvent = SceneAsset<framework::SimpleEvent>("OnPopupClose");

    engine::SceneObject* p = Panel(c, "unlock_bottle_title");
    engine::Image* frame = kit::MakeImage(p, "PreviewFrame", At({0.5f, 0.5f}, {0, 60}, {470, 800}), "panel_inner",
                                          kit::kWhite, true);
    frame->raycastTarget = false;
    // The body under the outline, in one box.
    engine::Image* content = kit::MakeImage(frame->Owner(), "Content", At({0.5f, 0.5f}, {0, 0}, {300, 640}), "");
    // Created after Content, so it is drawn on top. Both share one centre and the same 300 x 640
    // box; resizing one alone would pull the outline off the body.
    engine::Image* margin = kit::MakeImage(frame->Owner(), "Margin", At({0.5f, 0.5f}, {0, 0}, {300, 640}), "");
    content->raycastTarget = margin->raycastTarget = false;
    auto* preview = frame->Owner()->AddComponent<economy::UI_UnlockBottleModelPreview>();
    preview->contentImage = content;
    preview->marginImage = margin;
    preview->loadingImage = LoadingImage(frame->Owner());
    preview->uiUnlockBottleModel = popup;

    engine::Button* ok = LabelButton(p, "OkButton", At({0.5f, 0.f}, {0, 150}, {420, 160}), "button_green", "ok");
    auto* select = ok->Owner()->AddComponent<economy::UI_UnlockBottleModelButton>();
    select->selectedBottleModel = SceneAsset<framework::StringVariable>("SelectedBottleModel");
    select->onSelectBottleTheme = SceneAsset<framework::SimpleEvent>("OnSelectBottleTheme");
    select->bottleUnlockingManager = SceneAsset<economy::BottleUnlockingManager>("BottleUnlockingManager");
    select->unlockBottleModel = popup;
    popup->unlockButton = ok->Owner();
    // The back key closes without choosing (the skin is owned either way).
    engine::Handle<economy::UI_UnlockBottleModel> self(popup);
    kit::MakeCloseButton(p, [self] {
        if (economy::UI_UnlockBottleModel* u = self.Get()) u->Close();
    });
    ReportTo(popup, winScreen, &ui::WinScreenAnimator::SetBottlePopupClosed);
}

}  // namespace

// Both canvases get the same order, 44, and each popup has a state of its own. The win screen
// animator must be built before this call, as the listeners take its pointer now; with null the
// popups are still built but report nothing.
void BuildUnlockPopups(engine::SceneObject* uiRoot, ui::WinScreenAnimator* winScreen) {
    BuildBackgroundPopup(uiRoot, winScreen);
    BuildBottleModelPopup(uiRoot, winScreen);
}

}  // namespace app

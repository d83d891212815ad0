/*
 * Turns a press of the back key into at most one outcome: a click on one registered part's button,
 * or the quit question. Parts put themselves on the system's list when activated and leave it when
 * deactivated, so Check only has to ask the listed ones whether they can be pressed and rank them
 * by canvas order. The configuration is consulted only when no part is pressable. Initialize has
 * to run before key presses reach Check, and Reset ends that.
 */
#include "ui/views/BackButtonSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Dispatcher.h"
#include "ui/states/UISystem.h"
#include "ui/states/UIStateBase.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/GenericPopupButton.h"
#include "ui/views/UIBehaviour.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_BackButton);
VIALMIX_REGISTER_TYPE(BackButtonSystem);
VIALMIX_REGISTER_TYPE(BackButtonObject);
VIALMIX_REGISTER_TYPE(BackButtonObjectWithCanvas);
VIALMIX_REGISTER_TYPE(BackButtonObjectWithGraphic);
VIALMIX_REGISTER_TYPE(BackButtonObjectWithCanvasGroup);
VIALMIX_REGISTER_TYPE(BackButtonObjectWithCanvasGroupAndImage);

void ZamrockGameConfig_BackButton::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_quitPlatforms", quitPlatforms);
    v.Field("allowApplicationQuitForStates", allowApplicationQuitForStates);
}

// An exact, case-sensitive match on the platform id; an empty list means no quitting.
bool ZamrockGameConfig_BackButton::allowQuit() const {
    return std::find(quitPlatforms.begin(), quitPlatforms.end(), kCurrentPlatform) != quitPlatforms.end();
}

namespace {
framework::Listener<> CheckOf(BackButtonSystem* self) {
    return framework::Listener<>::Bind(self, &BackButtonSystem::Check);
}

int SortingOrderOf(BackButtonObject* part) { return part->SortingOrder(); }
}  // namespace

void BackButtonSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_uiSystem", uiSystem);
    v.Field("_popupOpen", popupOpen);
    v.Field("_popupClose", popupClose);
}

void BackButtonSystem::Initialize() {
    Base::Initialize();
    if (auto* dispatcher = framework::Dispatcher::Instance()) {
        // Removing first keeps a single subscription when Initialize runs again; otherwise one key
        // press would run Check twice. It works because CheckOf binds the same object and method
        // each time.
        dispatcher->OnBackPressed -= CheckOf(this);
        dispatcher->OnBackPressed += CheckOf(this);
    }
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void BackButtonSystem::Reset() {
    Base::Reset();
    subscribed_.clear();
    if (auto* dispatcher = framework::Dispatcher::Instance()) dispatcher->OnBackPressed -= CheckOf(this);
}

void BackButtonSystem::Register(BackButtonObject* part) {
    // A part activated twice keeps its first position, which Check uses to settle ties.
    for (auto& h : subscribed_)
        if (h.Raw() == part) return;
    subscribed_.emplace_back(part);
}

void BackButtonSystem::Unregister(BackButtonObject* part) {
    std::erase_if(subscribed_, [part](const engine::Handle<BackButtonObject>& h) { return h.Raw() == part; });
}

// Skips handles that no longer yield a part. Check walks this copy, so parts may register or
// unregister meanwhile without disturbing its loop.
std::vector<BackButtonObject*> BackButtonSystem::SubscribedBackButtons() const {
    std::vector<BackButtonObject*> out;
    for (auto& h : subscribed_)
        if (auto* p = h.Get()) out.push_back(p);
    return out;
}

void BackButtonSystem::Check() {
    std::vector<BackButtonObject*> pressable;
    for (BackButtonObject* part : SubscribedBackButtons())
        if (part->CanBePressed()) pressable.push_back(part);
    // Highest order first. Parts A, B and C registered in that order with orders 5, 10 and 10 sort
    // to B, C, A, so B is pressed; a plain sort could put C ahead of B.
    std::stable_sort(pressable.begin(), pressable.end(), [](BackButtonObject* a, BackButtonObject* b) {
        return SortingOrderOf(a) > SortingOrderOf(b);
    });
    // The key press is used up here even if the chosen part's ConditionSatisfied then declines it:
    // neither the next part nor the quit question gets a turn.
    if (!pressable.empty()) {
        pressable.front()->InvokeBackAction();
        return;
    }
    ZamrockGameConfig_BackButton* settings = config();
    if (!settings || !settings->allowQuit()) return;
    const auto& states = settings->allowApplicationQuitForStates;
    // With no screens listed, the question is offered on every screen, even over a popup and
    // without uiSystem. Once screens are listed, uiSystem is needed to know the current one.
    if (!states.empty()) {
        if (!uiSystem) return;
        bool listed = std::find(states.begin(), states.end(), uiSystem->CurrentState()) != states.end();
        UIStateBase* popup = uiSystem->CurrentPopupState();
        // Both a null popup state and the EmptyPopup state count as no popup open.
        if (!listed || (popup && popup != uiSystem->EmptyPopup())) return;
    }
    AskQuit();
}

void BackButtonSystem::AskQuit() {
    if (!popupOpen) return;
    // The No action captures this event pointer instead of the system, so a later click does not
    // go through the system.
    framework::SimpleEvent* close = popupClose;
    std::vector<GenericPopupButton> buttons{
        GenericPopupButton(kYesKey,
                           [] {
                               engine::LogInfo("QUITTING!");
                               engine::Engine::Current().Loop().RequestQuit();
                           },
                           GenericButtonColor::Blue),
        GenericPopupButton(kNoKey,
                           [close] {
                               if (close) close->Invoke();
                           },
                           GenericButtonColor::Green),
    };
    popupOpen->Invoke(kProductName, kQuitKey, buttons);
}

// Parts

engine::Button* BackButtonObject::ButtonComponent() {
    // A button given through SetButton takes precedence. Otherwise the search includes inactive
    // children and is repeated on later calls until one is found.
    if (!button_ && Owner()) button_ = Owner()->GetComponentInChildren<engine::Button>(true);
    return button_.Get();
}

void BackButtonObject::Activated() {
    UIBehaviour_Component::Activated();
    if (controller) controller->Register(this);
}

void BackButtonObject::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (controller) controller->Unregister(this);
}

int BackButtonObject::SortingOrder() const {
    // A part without a view or canvas ranks as 0, so it still takes part in the sorting.
    UIBehaviour* view = Behaviour();
    engine::Canvas* canvas = view ? view->GetCanvas() : nullptr;
    return canvas ? canvas->SortingOrder() : 0;
}

bool BackButtonObject::CanBePressed() {
    engine::Button* button = ButtonComponent();
    return Owner() && Owner()->ActiveInHierarchy() && button && button->Enabled() && button->interactable;
}

void BackButtonObject::InvokeBackAction() {
    // CanBePressed is not repeated here; a direct caller is held back only by this condition or a
    // missing button.
    if (!ConditionSatisfied()) return;
    if (auto* button = ButtonComponent()) button->onClick.Invoke();
}

bool BackButtonObjectWithCanvas::CanBePressed() {
    return BackButtonObject::CanBePressed() && canvas_ && canvas_->Enabled();
}

bool BackButtonObjectWithGraphic::CanBePressed() {
    return BackButtonObject::CanBePressed() && graphic_ && graphic_->raycastTarget;
}

bool BackButtonObjectWithCanvasGroup::CanBePressed() {
    auto* g = canvasGroup_.Get();
    // The group must also block raycasts, since a group that lets them through would not receive a
    // tap either.
    return BackButtonObject::CanBePressed() && g && g->Enabled() && g->interactable && g->blocksRaycasts;
}

bool BackButtonObjectWithCanvasGroupAndImage::CanBePressed() {
    return BackButtonObjectWithCanvasGroup::CanBePressed() && image_ && image_->raycastTarget;
}

}  // namespace ui

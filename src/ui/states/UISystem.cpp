/*
 * Keeps two slots, screen and popup, and sends every switch through HandleStateChange, which works
 * on the slot and stack it is handed. Forward switches pick the slot by the new state's kind and
 * may grow the stack; back switches take their target from the stack or the empty popup and push
 * nothing.
 */
#include "ui/states/UISystem.h"

#include "framework/runtime/ActionExtensions.h"
#include "platform/AnalyticsClient.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UIStatePopup.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UISystem);

void UISystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_emptyPopup", data_.emptyPopup);
}

void UISystem::SetEmptyPopup(UIStateBase* emptyPopup) {
    data_.emptyPopup = emptyPopup;
    // Fills the popup slot only when it is still null, so a popup already open is left alone.
    if (!data_.currentPopupState) data_.currentPopupState = emptyPopup;
}

void UISystem::Initialize() {
    Base::Initialize();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void UISystem::Reset() {
    Base::Reset();
    data_.currentState = nullptr;
    data_.currentPopupState = data_.emptyPopup;
    data_.previousStates.Clear();
    data_.previousPopupStates.Clear();
}

void UISystem::ChangeState(UIStateBase* newState) {
    if (!Initialized()) Reset();
    if (UIStateBase::IsPopupKind(newState))
        HandleStateChange(newState, data_.currentPopupState, data_.previousPopupStates, false);
    else
        HandleStateChange(newState, data_.currentState, data_.previousStates, false);
}

void UISystem::OnBack() {
    // Popped before the switch, so the stack is already shorter when listeners run. An empty stack
    // falls back to the empty popup.
    UIStateBase* previous = data_.previousPopupStates.Pop();
    if (!previous) previous = data_.emptyPopup;
    HandleStateChange(previous, data_.currentPopupState, data_.previousPopupStates, true);
    // Switching the screen to itself changes no slot or stack, but it raises both events and is
    // reported with equal "from" and "to" names.
    if (previous == data_.emptyPopup)
        HandleStateChange(data_.currentState, data_.currentState, data_.previousStates, true);
}

void UISystem::OnBackAll() {
    HandleStateChange(data_.emptyPopup, data_.currentPopupState, data_.previousPopupStates, true);
    data_.previousPopupStates.Clear();
    HandleStateChange(data_.currentState, data_.currentState, data_.previousStates, true);
}

void UISystem::OnBack_Screen() {
    // With no earlier screen the pop gives none, and HandleStateChange returns at once.
    HandleStateChange(data_.previousStates.Pop(), data_.currentState, data_.previousStates, true);
}

void UISystem::ClearAllPopups() {
    // This forward switch can push the popup being left, so the history is cleared only
    // afterwards.
    if (data_.emptyPopup) data_.emptyPopup->Activate();
    data_.previousPopupStates.Clear();
}

void UISystem::InsertState(UIStateBase* state) { data_.previousStates.Push(state); }

void UISystem::InsertPopupState(UIStatePopup* state) { data_.previousPopupStates.Push(state); }

void UISystem::RemoveLastPopupState() { (void)data_.previousPopupStates.Pop(); }

UIStateBase* UISystem::GetFocusedState() const {
    return data_.currentPopupState != data_.emptyPopup ? data_.currentPopupState : data_.currentState;
}

void UISystem::SubscribeStateChanged(const engine::Object* owner, const void* tag, StateChanged handler) {
    onStateChanged += framework::Listener<UIStateBase*, bool>::ForTarget(
        owner, tag, [handler = std::move(handler)](UIStateBase* state, bool isPopup) { handler(state, isPopup); });
}

void UISystem::UnsubscribeStateChanged(const engine::Object* owner, const void* tag) {
    onStateChanged -= framework::Listener<UIStateBase*, bool>::ForTarget(owner, tag, [](UIStateBase*, bool) {});
}

const engine::Asset* UISystem::CurrentPopup() const { return data_.currentPopupState; }

bool UISystem::IsFocusedStatePopup() const { return data_.currentPopupState != data_.emptyPopup; }

// The reference to the slot lets one body serve both kinds; the old state is copied first because
// the slot is overwritten below.
void UISystem::HandleStateChange(UIStateBase* newState, UIStateBase*& current,
                                 StateStack& previous, bool viaBack) {
    if (!newState) return;
    UIStateBase* old = current;
    bool oldIsPopup = UIStateBase::IsPopupKind(old);
    // A state that stood in the other kind's slot moves to its own.
    if (old) (oldIsPopup ? data_.currentPopupState : data_.currentState) = old;

    framework::ActionExtensions::Fire(onStatesWillTransition, old, newState);
    platform::AnalyticsClient::Instance().LogEvent(
        kScreenChangeEvent, {{"from", old ? old->Name() : std::string()},
                             {"to", newState->Name()},
                             {"is_popup", std::string(oldIsPopup ? "True" : "False")}});

    // Going from screen A to B and on to C leaves A, B on the stack; going back pops B and must
    // not push C, or the next step back would return to C.
    if (!viaBack && old != previous.Peek() && old != data_.emptyPopup) previous.Push(old);
    // Set before the event is raised, so listeners that ask for the current state get the new one.
    current = newState;
    framework::ActionExtensions::Fire(onStateChanged, newState, UIStateBase::IsPopupKind(newState));
}

}  // namespace ui

#pragma once
// The UI service: the current screen and, over it, the current popup (the
// empty popup while none is open), each with a back stack, and the switch
// between states that every view follows.
//
// Contract (main thread only):
// - Every switch raises onStatesWillTransition(old, new), reports
//   "screen_change" {"from": old's name or "", "to": new's name, "is_popup":
//   "True"/"False" for the kind of the state being LEFT} straight to the
//   analytics client, pushes old on the slot's back stack (forward switches
//   only; never the empty popup, never twice in a row), sets the slot and
//   raises onStateChanged(new, new is a popup).
// - A switch to none does nothing at all.
// - Going back to the empty popup (OnBack, OnBackAll) announces the current
//   screen again, so screen views under the popup regain focus.
// - Until initialised, every ChangeState first resets: no screen, the empty
//   popup, empty stacks.
// - Listeners run inside the switch; one that switches again nests a switch.
//   Each raise works on a snapshot of the listeners, so a listener that
//   unsubscribes or subscribes during it is safe.

#include <string>

#include "framework/events/Action.h"
#include "framework/runtime/StackList.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "gameplay/level/IScreenStates.h"
#include "ui/states/ZamrockGameConfig_UI.h"

namespace ui {

class UIStateBase;
class UIStatePopup;

// A back stack of states; popping or peeking an empty one gives none.
using StateStack = framework::StackList<UIStateBase*>;

class UISystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_UI>, public gameplay::IScreenStates {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_UI>;
    VIALMIX_TYPE(UISystem, Base)
public:
    static constexpr const char* kScreenChangeEvent = "screen_change";

    // Data: the base's fields and "_emptyPopup".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_UI"; }
    void Initialize() override;
    void Reset() override;

    void ChangeState(UIStateBase* newState);
    // Closes the current popup: back to the one beneath, or to no popup (then
    // the screen is announced again).
    void OnBack();
    // Closes every popup and announces the screen again.
    void OnBackAll();
    // Back to the previous screen; nothing when there is none.
    void OnBack_Screen();
    // Forward switch to the empty popup, then forgets the popup history. The
    // screen is not announced again.
    void ClearAllPopups();
    // Push without switching and without any callback or report.
    void InsertState(UIStateBase* state);
    void InsertPopupState(UIStatePopup* state);
    void RemoveLastPopupState();

    // The open popup, else the current screen.
    UIStateBase* GetFocusedState() const;
    bool IsFocusedStatePopup() const;

    UIStateBase* CurrentState() const { return data_.currentState; }
    UIStateBase* ActiveState() const { return data_.currentState; }
    UIStateBase* CurrentPopupState() const { return data_.currentPopupState; }
    UIStateBase* EmptyPopup() const { return data_.emptyPopup; }
    void SetEmptyPopup(UIStateBase* emptyPopup);

    const StateStack& PreviousStates() const { return data_.previousStates; }
    const StateStack& PreviousPopupStates() const { return data_.previousPopupStates; }

    framework::Action<UIStateBase*, bool> onStateChanged;
    // Gameplay's view of onStateChanged: the same list, so the same order.
    void SubscribeStateChanged(const engine::Object* owner, const void* tag, StateChanged handler) override;
    void UnsubscribeStateChanged(const engine::Object* owner, const void* tag) override;
    const engine::Asset* CurrentPopup() const override;
    framework::Action<UIStateBase*, UIStateBase*> onStatesWillTransition;

private:
    void HandleStateChange(UIStateBase* newState, UIStateBase*& current,
                           StateStack& previous, bool viaBack);

    struct Data {
        UIStateBase* emptyPopup = nullptr;
        UIStateBase* currentState = nullptr;
        UIStateBase* currentPopupState = nullptr;
        StateStack previousStates;
        StateStack previousPopupStates;
    } data_;
};

}  // namespace ui

#pragma once
// Fades a group of objects in and out by screen state through a sequential
// fader (groups one after another).
//
// Contract, on each state change s (at once, or `delayTime` seconds later
// through the routine scheduler when `callDelayed`):
// - a condition whose variable is set and whose value differs from
//   inverseCondition ends the check with no change;
// - with enableStates: s listed and off fades in; s not listed and on fades out;
// - then with disableStates: s listed and on fades out; s not listed and off
//   fades in; so with both lists the disable list has the last word.
// Fading kills the running sequence without completing it and plays the
// fader's in or out sequence. Starts off. Subscribes while enabled.

#include <optional>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/core/Component.h"
#include "framework/variables/BoolVariable.h"
#include "ui/animation/SecventialFader.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace ui {

class UI_StateObjectToggler : public engine::Component {
    VIALMIX_TYPE(UI_StateObjectToggler, engine::Component)
public:
    struct Condition {
        framework::BoolVariable* ignoreCondition = nullptr;
        bool inverseCondition = false;
    };

    // Scene data; either list may be absent.
    UISystem* uiSystem = nullptr;
    std::optional<std::vector<UIStateBase*>> enableStates;
    std::optional<std::vector<UIStateBase*>> disableStates;
    engine::Handle<SecventialFader> secventialFader;
    std::vector<Condition> conditions;
    bool callDelayed = false;
    float delayTime = 0.f;

    bool IsOn() const { return data_.isOn; }
    void OnStateChanged(UIStateBase* state, bool isPopup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Check(UIStateBase* state);
    void Fade(bool in);

    struct Data {
        bool isOn = false;
        engine::Sequence sequence;
    } data_;
};

}  // namespace ui

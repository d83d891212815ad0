#pragma once
// Shows its own object by a truth variable, at one moment: when it wakes,
// at its first frame, or every time it is enabled (a false value then
// switches the object off again whatever enabled it).

#include "engine/core/Component.h"
#include "framework/variables/BoolVariable.h"

namespace framework {

enum class ToggleEvent { OnAwake = 0, OnStart = 1, OnEnable = 2 };

class ObjectToggler : public engine::Component {
    VIALMIX_TYPE(ObjectToggler, engine::Component)
public:
    BoolVariable* condition = nullptr;
    ToggleEvent toggleEvent = ToggleEvent::OnAwake;

protected:
    void Awake() override { Toggle(ToggleEvent::OnAwake); }
    void Start() override { Toggle(ToggleEvent::OnStart); }
    void OnEnable() override { Toggle(ToggleEvent::OnEnable); }

private:
    void Toggle(ToggleEvent when) {
        if (when == toggleEvent && condition) Owner()->SetActive(condition->Value());
    }
};

}  // namespace framework

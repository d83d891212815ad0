#pragma once
// A shared, unsaved variable asset holding one bottle controller (the lifted
// bottle). Reads null once the controller is destroyed. Setting it calls the
// change callbacks at once.

#include "engine/core/Asset.h"
#include "framework/events/Action.h"
#include "framework/runtime/ActionExtensions.h"

namespace gameplay {

class BottleController;

class BottleControllerVariable : public engine::Asset {
    VIALMIX_TYPE(BottleControllerVariable, engine::Asset)
public:
    BottleController* Value() const;
    void SetValue(BottleController* value);

    framework::Action<> OnValueChanged;

private:
    engine::Handle<engine::Object> value_;
};

}  // namespace gameplay

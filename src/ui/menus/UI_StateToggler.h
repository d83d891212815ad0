#pragma once
// Shows its element, when it wakes, exactly when a remote-configurable
// switch is on.

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "framework/variables/BoolVariable_Configurable.h"

namespace ui {

class UI_StateToggler : public engine::Component {
    VIALMIX_TYPE(UI_StateToggler, engine::Component)
public:
    // Scene data.
    engine::Handle<engine::SceneObject> element;
    framework::BoolVariable_Configurable* isEnabled = nullptr;

protected:
    void Awake() override {
        if (engine::SceneObject* e = element.Get(); e && isEnabled) e->SetActive(isEnabled->Value());
    }
};

}  // namespace ui

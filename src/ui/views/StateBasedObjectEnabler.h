#pragma once
// Shows `content` only in the listed screen states: on every state change
// announced by the UI service of the first listed state (screens and popups
// alike) the content is active exactly when the announced state is listed.

#include <vector>

#include "engine/core/SceneObject.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UIStateBase;

class StateBasedObjectEnabler : public UIBehaviour_Component {
    VIALMIX_TYPE(StateBasedObjectEnabler, UIBehaviour_Component)
public:
    engine::Handle<engine::SceneObject> content;
    std::vector<UIStateBase*> states;  // at least one

    void OnStateChanged(UIStateBase* state);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui

#pragma once
// Shows `content` from a level on: while its view has it active it follows
// `currentLevel` (and checks at once when activated). With c the current and
// u the unlock level: `content` active exactly when c >= u, the optional
// `disabledContent` exactly when c < u, the optional `interactability`
// button interactable exactly when c >= u. A change of the unlock level
// alone is not followed; without content nothing is done.

#include "engine/core/SceneObject.h"
#include "engine/gui/Button.h"
#include "framework/variables/IntVariable.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class NumberBasedObjectEnabler : public UIBehaviour_Component {
    VIALMIX_TYPE(NumberBasedObjectEnabler, UIBehaviour_Component)
public:
    engine::Handle<engine::SceneObject> content;
    framework::IntVariable* currentLevel = nullptr;
    framework::IntVariable* unlockLevel = nullptr;
    engine::Handle<engine::SceneObject> disabledContent;
    engine::Handle<engine::Button> interactability;

    void Activated() override;
    void Deactivated() override;
    void Check();
};

}  // namespace ui

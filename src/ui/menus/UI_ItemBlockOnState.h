#pragma once
// Makes one item non-interactive while one state (screen or popup) is the
// announced one: its canvas group's interactable setting clears when that
// state is announced and is set again when any other state is. Subscribes
// while enabled.

#include "engine/core/Component.h"
#include "engine/gui/CanvasGroup.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace ui {

class UI_ItemBlockOnState : public engine::Component {
    VIALMIX_TYPE(UI_ItemBlockOnState, engine::Component)
public:
    // Scene data.
    engine::Handle<engine::CanvasGroup> itemToBlock;
    UIStateBase* stateToBlockItem = nullptr;
    UISystem* uiSystem = nullptr;

    bool IsBlocked() const { return isBlocked_; }
    void OnStateChanged(UIStateBase* state, bool isPopup);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isBlocked_ = false;
};

}  // namespace ui

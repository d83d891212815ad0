/*
 * Turns state announcements into a canvas group's interactable setting, writing it only when the
 * blocked flag flips.
 */
#include "ui/menus/UI_ItemBlockOnState.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ItemBlockOnState);

void UI_ItemBlockOnState::OnEnable() {
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<UIStateBase*, bool>::Bind(this, &UI_ItemBlockOnState::OnStateChanged);
}

void UI_ItemBlockOnState::OnDisable() {
    if (uiSystem)
        uiSystem->onStateChanged -= framework::Listener<UIStateBase*, bool>::Bind(this, &UI_ItemBlockOnState::OnStateChanged);
}

void UI_ItemBlockOnState::OnStateChanged(UIStateBase* state, bool) {
    const bool block = state == stateToBlockItem;
    // isBlocked_ starts false, so until stateToBlockItem is first announced the group keeps the
    // setting it has in the scene.
    if (block == isBlocked_) return;
    isBlocked_ = block;
    if (engine::CanvasGroup* group = itemToBlock.Get()) group->interactable = !block;
}

}  // namespace ui

/*
 * Reads the switch once, picks one of two lists by it and appends the same states to that list in
 * each toggler still alive.
 */
#include "ui/menus/UI_ButtonsContextInitializer.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ButtonsContextInitializer);

void UI_ButtonsContextInitializer::Awake() {
    if (!showRewardsInWinScreen) return;
    const bool showRewards = showRewardsInWinScreen->Value();
    for (const auto& handle : togglers) {
        UI_TopButtonsToggler* toggler = handle.Get();
        if (!toggler) continue;
        // Has to be a reference: inserting into a copy would leave the toggler's own list
        // unchanged.
        std::vector<UIStateBase*>& list = showRewards ? toggler->IgnoreStates() : toggler->AllowedPopupStates();
        list.insert(list.end(), states.begin(), states.end());
    }
}

}  // namespace ui

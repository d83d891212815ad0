/*
 * Turns a press on OK into a skin choice by cutting the index off the outline's address and
 * looking up the rest in the unlock data.
 */
#include "economy/rewards/UI_UnlockBottleModelButton.h"

#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/rewards/UI_UnlockBottleModel.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockBottleModelButton);

namespace {
// The outline's address is the skin's key and a 3-character index, "[1]".
constexpr std::size_t kIndexLength = 3;
}  // namespace

void UI_UnlockBottleModelButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    UI_UnlockBottleModel* popup = unlockBottleModel.Get();
    if (!popup || !popup->Showing()) return;
    const std::string& address = popup->BottleMarginAddress;
    if (address.size() > kIndexLength && selectedBottleModel && bottleUnlockingManager) {
        // An address "blue[1]" gives the key "blue". The size test above keeps the subtraction
        // from wrapping and the key from being empty.
        const std::string key = address.substr(0, address.size() - kIndexLength);
        const BottlesUnlockInfo* info = FindUnlock(bottleUnlockingManager->BottlesUnlockData(), key);
        if (info && info->coins == 0) selectedBottleModel->SetValue(key);
    }
    if (onSelectBottleTheme) onSelectBottleTheme->Invoke();
    popup->Close();
}

}  // namespace economy

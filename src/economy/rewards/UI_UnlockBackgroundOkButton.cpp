/*
 * Turns an OK press into a selection by cutting the picture index off the popup's address and
 * looking the rest up in the unlock data.
 */
#include "economy/rewards/UI_UnlockBackgroundOkButton.h"

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/rewards/UI_UnlockBackground.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockBackgroundOkButton);

namespace {
// The picture's address is the background's key and a 3-character index, "[2]".
constexpr std::size_t kIndexLength = 3;
}  // namespace

void UI_UnlockBackgroundOkButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    UI_UnlockBackground* popup = unlockBackground.Get();
    if (!popup || !popup->Showing()) return;
    const std::string& address = popup->BackgroundAddress;
    // The length test keeps the subtraction from wrapping and the key from being empty:
    // "forest[2]" has 9 characters, so the first 6 remain.
    if (address.size() > kIndexLength && selectedBackground && bottleUnlockingManager) {
        const std::string key = address.substr(0, address.size() - kIndexLength);
        const BackgroundUnlockInfo* info = FindUnlock(bottleUnlockingManager->BackgroundsUnlockData(), key);
        // An unknown key leaves the selection as it was.
        if (info && info->coins == 0) selectedBackground->SetValue(key);
    }
    popup->Close();
}

}  // namespace economy

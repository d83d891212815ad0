/*
 * Turns a tap on a skin's lock into a purchase followed by a choice. The handler checks level,
 * ownership and balance, writes the balance and the owned list, then hands over to the cell:
 * OnItemToggled selects or downloads the skin and OnActivateComplete swaps the lock for the owned
 * look.
 */
#include "economy/collectables/UI_BottleLockedButton.h"

#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/UI_BottleItem.h"
#include "economy/collectables/UnlockTable.h"
#include "ui/shell/PauseHandler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BottleLockedButton);

void UI_BottleLockedButton::Awake() { bottleModelItem_ = GetComponentInParent<UI_BottleItem>(true); }

void UI_BottleLockedButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    UI_BottleItem* item = bottleModelItem_.Get();
    if (!item || item->address.empty() || !bottleUnlockingManager || !coinsVariable || !unlockedBottleModels) return;
    const BottlesUnlockInfo* info = FindUnlock(bottleUnlockingManager->BottlesUnlockData(), item->address);
    if (!info || !levelVariable || info->level >= levelVariable->Value()) return;
    if (UnlockTable::Owns(*unlockedBottleModels, item->address)) return;
    const int balance = coinsVariable->Value();
    // A balance equal to the price is enough: 100 coins for a price of 100 leave 0.
    if (balance < info->coins) {
        if (pauseHandler) pauseHandler->Pause(shopState);
        return;
    }
    // Both changes are made before anything can save, so they are stored together.
    coinsVariable->SetValue(balance - info->coins);
    unlockedBottleModels->Add(item->address);
    item->OnItemToggled(true);
    item->OnActivateComplete();
}

}  // namespace economy

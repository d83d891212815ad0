/*
 * Sells the cell's background for coins when its lock is tapped. The click passes a chain of
 * checks (level passed, not yet owned, balance sufficient), then changes the coin balance and the
 * owned list and has the cell redraw itself through OnActivateComplete.
 */
#include "economy/collectables/UI_BackgroundLockedButton.h"

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/UI_BackgroundItem.h"
#include "economy/collectables/UnlockTable.h"
#include "ui/shell/PauseHandler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BackgroundLockedButton);

void UI_BackgroundLockedButton::Awake() { backgroundItem_ = GetComponentInParent<UI_BackgroundItem>(true); }

void UI_BackgroundLockedButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    UI_BackgroundItem* item = backgroundItem_.Get();
    if (!item || item->address.empty() || !backgroundsUnlockingManager || !coinsVariable || !unlockedBackgrounds) return;
    const BackgroundUnlockInfo* info = FindUnlock(backgroundsUnlockingManager->BackgroundsUnlockData(), item->address);
    // An entry for level 5 can be bought from a level value of 6 on; a missing level variable
    // blocks the purchase.
    if (!info || !levelVariable || info->level >= levelVariable->Value()) return;
    if (UnlockTable::Owns(*unlockedBackgrounds, item->address)) return;
    const int balance = coinsVariable->Value();
    if (balance < info->coins) {
        if (pauseHandler) pauseHandler->Pause(shopState);
        return;
    }
    // Both changes are made before anything can save, so they are stored together.
    coinsVariable->SetValue(balance - info->coins);
    unlockedBackgrounds->Add(item->address);
    item->OnActivateComplete();
}

}  // namespace economy

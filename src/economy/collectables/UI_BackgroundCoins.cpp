/*
 * Shows or hides the price of the background cell above it in the hierarchy. Activation subscribes
 * UpdateView to the cell's address changes and draws once; deactivation removes the listener.
 * UpdateView reads the cell's current address and looks up the price in the unlock table.
 */
#include "economy/collectables/UI_BackgroundCoins.h"

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/UI_BackgroundItem.h"
#include "economy/collectables/UI_BottleCoins.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BackgroundCoins);

UI_BackgroundItem* UI_BackgroundCoins::Cell() {
    if (!backgroundItem_) backgroundItem_ = GetComponentInParent<UI_BackgroundItem>(true);
    return backgroundItem_.Get();
}

void UI_BackgroundCoins::Awake() { backgroundItem_ = GetComponentInParent<UI_BackgroundItem>(true); }

void UI_BackgroundCoins::Activated() {
    UIBehaviour_Component::Activated();
    UI_BackgroundItem* item = Cell();
    if (!item) return;
    // Activation can run again without a deactivation in between; the flag keeps the listener from
    // being added twice.
    if (!subscribed_) item->OnAddressChanged += framework::Listener<>::Bind(this, &UI_BackgroundCoins::UpdateView);
    subscribed_ = true;
    // The cell may have received its address before this part subscribed, so the first draw cannot
    // wait for the event.
    UpdateView();
}

void UI_BackgroundCoins::Deactivated() {
    UIBehaviour_Component::Deactivated();
    UI_BackgroundItem* item = Cell();
    if (item && subscribed_) item->OnAddressChanged -= framework::Listener<>::Bind(this, &UI_BackgroundCoins::UpdateView);
    subscribed_ = false;
}

void UI_BackgroundCoins::UpdateView() {
    UI_BackgroundItem* item = Cell();
    // With no address there is no price to look up, so the view keeps its last state.
    if (!item || item->address.empty() || !backgroundsUnlockingManager) return;
    const BackgroundUnlockInfo* info = FindUnlock(backgroundsUnlockingManager->BackgroundsUnlockData(), item->address);
    if (!info) return;
    engine::SceneObject* container = coinsContainer.Get();
    if (info->coins == 0) {
        // Only the container is switched off; the text keeps its old price until a priced
        // background rewrites it.
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    if (engine::Text* text = coinsText.Get()) UI_BottleCoins::WritePrice(*text, info->coins);
}

}  // namespace economy

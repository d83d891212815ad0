/*
 * Keeps a skin cell's price label in step with the skin the cell points at. Enabling binds
 * UpdateView to the cell's address event and draws at once, so changes missed while disabled are
 * caught up; disabling unbinds it. UpdateView finds the unlock entry by address and hands the
 * price to WritePrice.
 */
#include "economy/collectables/UI_BottleCoins.h"

#include <cstdio>
#include <cstring>

#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/UI_BottleItem.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BottleCoins);

void UI_BottleCoins::WritePrice(engine::Text& text, int price) {
    char buffer[48];
    // The tag's 20 characters, at most 11 for a 32-bit int and the terminator come to 32, so the
    // 48 bytes do not truncate.
    std::snprintf(buffer, sizeof buffer, "%s%d", kCoinTag, price);
    if (text.text != buffer) text.text.assign(buffer, std::strlen(buffer));
}

void UI_BottleCoins::Awake() { bottleModelItem_ = GetComponentInParent<UI_BottleItem>(true); }

void UI_BottleCoins::OnEnable() {
    UI_BottleItem* item = bottleModelItem_.Get();
    if (!item) return;
    if (!subscribed_) item->OnAddressChanged += framework::Listener<>::Bind(this, &UI_BottleCoins::UpdateView);
    subscribed_ = true;
    UpdateView();
}

void UI_BottleCoins::OnDisable() {
    UI_BottleItem* item = bottleModelItem_.Get();
    if (item && subscribed_) item->OnAddressChanged -= framework::Listener<>::Bind(this, &UI_BottleCoins::UpdateView);
    subscribed_ = false;
}

void UI_BottleCoins::UpdateView() {
    UI_BottleItem* item = bottleModelItem_.Get();
    if (!item || item->address.empty() || !bottleUnlockingManager) return;
    const BottlesUnlockInfo* info = FindUnlock(bottleUnlockingManager->BottlesUnlockData(), item->address);
    // An address without an unlock entry leaves the container and the text as they were.
    if (!info) return;
    engine::SceneObject* container = coinsContainer.Get();
    if (info->coins == 0) {
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    if (engine::Text* text = coinsText.Get()) WritePrice(*text, info->coins);
}

}  // namespace economy

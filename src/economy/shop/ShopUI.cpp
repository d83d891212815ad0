/*
 * Builds the shop's rows once and refreshes them on each later activation. OnEnable keeps no row
 * pointers, only a flag; Activated finds the rows again among the owner's children.
 */
#include "economy/shop/ShopUI.h"

#include "economy/shop/ShopItemUI.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ShopUI);

void ShopUI::OnEnable() {
    // With the shop or template not set the flag stays false, so a later enable tries again.
    if (instantiatedElements_ || !shopSystem || !shopItem) return;
    for (ShopSystem_Item* item : shopSystem->shopItems) {
        engine::SceneObject* row = engine::Instantiate(shopItem, Owner());
        ShopItemUI* ui = row ? row->GetComponent<ShopItemUI>() : nullptr;
        if (!ui) continue;
        ui->shopSystem = shopSystem;
        ui->shopItem = item;
        ui->UpdateData();
    }
    instantiatedElements_ = true;
}

void ShopUI::Activated() {
    Super::Activated();
    for (ShopItemUI* row : Rows()) row->UpdateData();
}

std::vector<ShopItemUI*> ShopUI::Rows() const {
    std::vector<ShopItemUI*> rows;
    for (engine::SceneObject* child : Owner()->Children())
        if (auto* row = child->GetComponent<ShopItemUI>()) rows.push_back(row);
    return rows;
}

}  // namespace economy

#pragma once
// The coin shop's list: one row per item of the shop, in the shop's order,
// made from the row template `shopItem` under this object the first time the
// list is enabled, never again. Each row is handed its item and refreshed;
// every later opening of the list's view refreshes the rows (a purchase made
// elsewhere, a new language).

#include <vector>

#include "economy/shop/ShopSystem.h"
#include "engine/core/SceneManager.h"
#include "ui/views/UIBehaviour_Component.h"

namespace economy {

class ShopItemUI;

class ShopUI : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(ShopUI, ui::UIBehaviour_Component)
public:
    ShopSystem* shopSystem = nullptr;
    // Builds one row; its root carries the ShopItemUI.
    engine::Template shopItem;

    bool InstantiatedElements() const { return instantiatedElements_; }
    std::vector<ShopItemUI*> Rows() const;

    void Activated() override;

protected:
    void OnEnable() override;

private:
    bool instantiatedElements_ = false;
};

}  // namespace economy

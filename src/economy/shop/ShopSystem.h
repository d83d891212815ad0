#pragma once
// The coin shop's service: its items and the ids bought.
//
// Contract:
// - While enabled (from load), every item's onItemBought appends the item's
//   id to purchasedItems, once: an id already there is not appended again.
// - The bought ids outlive the process: each purchase writes them, joined as
//   Serialize() gives them, into `_purchasedIds`, a text of the game data
//   that also holds the coins, and asks that game data for a save at its next
//   per-frame check. So the spent coins, the bought id and whatever the item
//   gave in the same frame go out in one flush. Initialize() reads them back.
// - Serialize(): the ids joined with ","; Deserialize(text): the text split at
//   every ",", in order ("" gives one empty id, which no item matches).
// - An item id holding "," could not be read back apart from its
//   neighbours: it is a load error naming the item.
// Main thread only.
//
// Data: "shopItems" (item asset names), "_purchasedIds" (a StringVariable),
// "_gameData" (the ZamrockGameData holding it), plus the service fields.

#include <string>
#include <string_view>
#include <vector>

#include "economy/shop/ShopSystem_Item.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class ShopSystem : public framework::ZamrockSystem {
    using Base = framework::ZamrockSystem;
    VIALMIX_TYPE(ShopSystem, Base)
public:
    ShopSystem() = default;

    std::vector<ShopSystem_Item*> shopItems;
    std::vector<std::string> purchasedItems;
    ShopSystem_Item* activeItem = nullptr;  // not used
    framework::StringVariable* purchasedIds = nullptr;
    framework::ZamrockGameData* gameData = nullptr;

    // Reads the bought ids the last run saved, then reports initialised.
    void Initialize() override;
    void Reset() override;

    void Enable();
    void Disable();
    void OnItemBought(ShopSystem_Item* item);
    bool IsBought(std::string_view id) const;

    std::string Serialize() const;
    void Deserialize(std::string_view text);

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

private:
    std::vector<ShopSystem_Item*> subscribed_;
};

}  // namespace economy

#pragma once
// A named item of the registry: the wallet it fills and how its reward view
// plays the collection. Item names are unique in the registry.

#include <string>

#include "economy/resources/Resource.h"
#include "economy/rewards/UI_RewardCollectionBase.h"
#include "engine/core/Asset.h"

namespace economy {

class Item : public engine::Asset {
    VIALMIX_TYPE(Item, engine::Asset)
public:
    Item() = default;

    Resource* variable = nullptr;
    UI_RewardCollectionBase* rewardCollectionBase = nullptr;
    std::string itemName;

    void Fields(engine::FieldVisitor& v) override;
};

// An item and how many of it, as a loot draw gives them.
class ItemEntry {
public:
    ItemEntry(Item* item, int amount) : item(item), amount(amount) {}
    Item* item = nullptr;
    int amount = 0;
};

}  // namespace economy

#pragma once
// A weighted loot table of registry items (the boxes of the timed events;
// nothing in the game rolls one yet). Plain serialisable records: the JSON
// member names are the field names, absent members keep their defaults.
//
// GetRewards(luck) draws the roll count, then per roll one entry whose item
// was not drawn yet in this call, by final weight (quality x luck + weight,
// a negative one counted as 0) over closed cumulative intervals in table
// order, the earlier entry taking a shared boundary and the first entry a
// draw past every interval. The drawn entry's item and amount fill the next
// slot; an entry whose item is not registered gets no slot, but its name
// still counts as drawn. The draw ends early when every entry was drawn.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/rewards/Item.h"
#include "economy/rewards/RandomDraw.h"

namespace economy {

struct LootTableEntry {
    std::string itemName;
    int weight = 1;
    float quality = 0.f;
    int amount = 1;
    int min = -1;
    int max = -1;

    // Items::GetItem(itemName); setting stores the item's name.
    Item* GetItem() const;
    void SetItem(const Item* item) { itemName = item ? item->itemName : std::string(); }

    float GetFinalEntryWeight(float luck) const { return quality * luck + static_cast<float>(weight); }
    // From min to max, both included, when both are set (not -1); else amount.
    int GetAmount(const RandomDraw& draw = {}) const;
};

struct LootTable {
    int rolls = 1;
    int minRolls = -1;
    int maxRolls = -1;
    std::vector<LootTableEntry> entries;

    // From minRolls to maxRolls, both included, when both are set; else rolls.
    int GetFinalRolls(const RandomDraw& draw = {}) const;
    std::vector<ItemEntry> GetRewards(float luck, const RandomDraw& draw = {}) const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LootTableEntry, itemName, weight, quality, amount, min, max)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LootTable, rolls, minRolls, maxRolls, entries)

}  // namespace economy

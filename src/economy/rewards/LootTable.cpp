/*
 * GetRewards drives the draw: it asks GetFinalRolls for the count, rebuilds the candidates on each
 * roll, picks one by weight and asks the chosen entry for its item and amount.
 */
#include "economy/rewards/LootTable.h"

#include <algorithm>

#include "economy/rewards/Items.h"

namespace economy {

namespace {
constexpr int kUnset = -1;
}

Item* LootTableEntry::GetItem() const { return Items::GetItem(itemName); }

int LootTableEntry::GetAmount(const RandomDraw& draw) const {
    // One bound alone is not enough: with only min set, the fixed amount is used. With 2 and 4 the
    // draw is from 2 up to but not including 5, so 2, 3 or 4.
    return min != kUnset && max != kUnset ? draw.Range(min, max + 1) : amount;
}

int LootTable::GetFinalRolls(const RandomDraw& draw) const {
    return minRolls != kUnset && maxRolls != kUnset ? draw.Range(minRolls, maxRolls + 1) : rolls;
}

std::vector<ItemEntry> LootTable::GetRewards(float luck, const RandomDraw& draw) const {
    const int n = GetFinalRolls(draw);
    std::vector<ItemEntry> result;
    std::vector<std::string> drawn;
    for (int roll = 0; roll < n; ++roll) {
        std::vector<const LootTableEntry*> candidates;
        // Entries are excluded by item name, so drawing one also rules out any other entry for the
        // same item.
        for (const auto& entry : entries)
            if (std::find(drawn.begin(), drawn.end(), entry.itemName) == drawn.end()) candidates.push_back(&entry);
        if (candidates.empty()) break;
        std::vector<float> weights;
        float total = 0.f;
        for (const auto* c : candidates) {
            weights.push_back(std::max(0.f, c->GetFinalEntryWeight(luck)));
            total += weights.back();
        }
        const float x = draw.Range(0.f, total);
        std::size_t chosen = 0;
        float start = 0.f;
        for (std::size_t j = 0; j < candidates.size(); ++j) {
            // With weights 1 and 3 the total is 4: a draw of 1 takes the first entry, 1.5 the
            // second. When every weight is 0, the first candidate is taken.
            if (x >= start && x <= start + weights[j]) {
                chosen = j;
                break;
            }
            start += weights[j];
        }
        const LootTableEntry& entry = *candidates[chosen];
        drawn.push_back(entry.itemName);
        if (Item* item = entry.GetItem()) result.emplace_back(item, entry.GetAmount(draw));
    }
    return result;
}

}  // namespace economy

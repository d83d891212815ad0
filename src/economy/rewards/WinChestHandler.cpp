/*
 * Picks a prize by laying the items' chances end to end on a line from 0 to 100, stores it, then
 * announces it. OpenChest is the main path: GetPrizeItem chooses, the stored variables change, and
 * OnRewardShow is raised before onChestOpen. KeptPrize finds the item again by its stored name, so
 * item names must be distinct and must stay the same between runs.
 */
#include "economy/rewards/WinChestHandler.h"

#include <algorithm>

#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(WinChestHandler);

namespace {
constexpr float kTotalChance = 100.f;
}  // namespace

ChestItem* WinChestHandler::GetPrizeItem() {
    if (items.empty()) return nullptr;
    const float x = draw.Range(0.f, kTotalChance);
    // Stands when no interval matches: with chances that add up to 90, a draw of 95 ends here.
    ChestItem* prize = items.front();
    float start = 0.f;
    // With chances 20, 30 and 50, a draw of 35 misses 0 to 20, moves start to 20 and stops at the
    // second item, which covers 20 to 50. A null entry takes up no room.
    for (ChestItem* item : items) {
        const float chance = item ? item->probability : 0.f;
        if (item && x >= start && x <= start + chance) {
            prize = item;
            break;
        }
        start += chance;
    }
    // The item can be drawn again, so a multiplier left from an earlier win would otherwise carry
    // over.
    if (prize)
        for (auto& reward : prize->rewardItems) reward->ResetMultiplier();
    return prize;
}

void WinChestHandler::OpenChest() {
    ChestItem* prize = GetPrizeItem();
    if (!prize) {
        framework::Log::Error(Name() + ": the chest has no prizes to draw; it stays closed.");
        return;
    }
    // The prize is kept and the progress emptied before anyone hears of the
    // draw, in one flush: a save made by a listener, or a kill at any point
    // after this, finds either the full chest or the kept prize, never both.
    if (keptPrize) keptPrize->SetValue(prize->Name());
    if (progressVariable) progressVariable->SetValue(0);
    if (gameData) gameData->Save();

    OnRewardShow(prize, false);
    // These are borrowed pointers; the prize item goes on owning its rewards.
    std::vector<ResourceReward*> rewards;
    for (std::size_t i = 0; i < ChestItem::kRewardsPerPrize && i < prize->rewardItems.size(); ++i)
        rewards.push_back(prize->rewardItems[i].get());
    if (onChestOpen) onChestOpen->Invoke(rewards);
}

bool WinChestHandler::IsUnlocking() const {
    // Progress beyond the threshold counts too, and a chest without a progress variable never
    // unlocks.
    return progressVariable && progressVariable->Value() >= progressPointsToUnlock_;
}

void WinChestHandler::NormalizeItemsProbability() {
    float total = 0.f;
    for (const ChestItem* item : items) total += item ? item->probability : 0.f;
    if (total <= 0.f) return;
    // With a total of 50 the divisor is 0.5, so a chance of 20 becomes 40.
    for (ChestItem* item : items)
        if (item) item->probability /= total / kTotalChance;
}

void WinChestHandler::NormalizeItemsProbability(int index) {
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[index]) return;
    const ChestItem* kept = items[index];
    const float p = kept->probability;
    float others = 0.f;
    for (const ChestItem* item : items)
        if (item && item != kept) others += item->probability;
    // Both tests keep the divisor below from being zero or negative. With 40 kept and the others
    // totalling 30, it is 30 / 60 = 0.5, so a chance of 10 becomes 20.
    if (others <= 0.f || p >= kTotalChance) return;
    for (ChestItem* item : items)
        if (item && item != kept) item->probability /= others / (kTotalChance - p);
}

ChestItem* WinChestHandler::KeptPrize() const {
    const std::string name = KeptPrizeName();
    if (name.empty()) return nullptr;
    const auto it = std::find_if(items.begin(), items.end(), [&](const ChestItem* i) { return i && i->Name() == name; });
    // A stored name that matches no item gives null, the same answer as when no prize is kept.
    return it == items.end() ? nullptr : *it;
}

void WinChestHandler::ClearKeptPrize() {
    if (keptPrize && !keptPrize->Value().empty()) keptPrize->SetValue(std::string());
}

void WinChestHandler::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_progressVariable", progressVariable);
    v.Field("_onChestOpen", onChestOpen);
    v.Field("_items", items);
    v.Field("_progressPointsToUnlock", progressPointsToUnlock_);
    v.Field("_keptPrize", keptPrize);
    v.Field("_gameData", gameData);
}

void WinChestHandler::OnLoaded() {
    if (items.empty()) ReportLoadError("_items", "the chest needs at least one prize");
    if (!gameData) return;
    const auto& held = gameData->dataVariables;
    for (const engine::Asset* v : {static_cast<const engine::Asset*>(progressVariable),
                                   static_cast<const engine::Asset*>(keptPrize)})
        if (v && std::find(held.begin(), held.end(), v) == held.end())
            ReportLoadError("_gameData", "must hold " + v->Name() + ", saved together with the chest's progress");
}

}  // namespace economy

/*
 * Answers whether a background is unlocked by level and grants free ones by adding their address
 * to unlocked_, leaving the shared table rules to UnlockTable.
 */
#include "economy/collectables/BackgroundUnlockingHelper.h"

#include "economy/collectables/UnlockTable.h"

namespace economy {

std::string BackgroundUnlockingHelper::AddressOf(const std::string& id) {
    return std::string(UnlockTable::kBackgroundsFolder) + id;
}

bool BackgroundUnlockingHelper::IsBackgroundUnlocked(const std::string& address) const {
    return UnlockTable::IsUnlockedByLevel(data_, address, level_.Value());
}

void BackgroundUnlockingHelper::SelectNextBackground() { UnlockTable::SelectNext(unlocked_, data_, selected_); }

int BackgroundUnlockingHelper::GetIntId(const std::string& address) { return UnlockTable::GetIntId(address); }

// Takes the first match in table order, not the nearest id, and returns false when no row
// qualifies. A row with the same id never matches.
bool BackgroundUnlockingHelper::GrantFirst(int id, bool lower) {
    const auto table = table_.Value();
    if (!table) return false;
    for (const auto& row : table->d) {
        const std::optional<int> rowId = UnlockTable::ParseId(row.id);
        if (!rowId || (lower ? *rowId >= id : *rowId <= id)) continue;
        const std::string address = AddressOf(row.id);
        if (!FindUnlock(data_, address) || IsBackgroundUnlocked(address) || UnlockTable::Owns(unlocked_, address))
            continue;
        unlocked_.Add(address);
        return true;
    }
    return false;
}

void BackgroundUnlockingHelper::GiveNextBackgroundForFree(const std::string& address) {
    // Lower ids go first: for id 5, row 6 is considered only when no row below 5 can still be
    // granted.
    const int id = GetIntId(address);
    if (!GrantFirst(id, true)) GrantFirst(id, false);
}

}  // namespace economy

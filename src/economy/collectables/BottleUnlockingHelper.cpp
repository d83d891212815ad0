/*
 * Hands the skin rules to UnlockTable with the service's own level, owned list and table, held by
 * reference, so answers follow later changes to them.
 */
#include "economy/collectables/BottleUnlockingHelper.h"

#include "economy/collectables/UnlockTable.h"

namespace economy {

bool BottleUnlockingHelper::IsBottleUnlocked(const std::string& address) const {
    return UnlockTable::IsUnlockedByLevel(data_, address, level_.Value());
}

void BottleUnlockingHelper::SelectNextBottle() { UnlockTable::SelectNext(unlocked_, data_, selected_); }

int BottleUnlockingHelper::GetIntId(const std::string& address) { return UnlockTable::GetIntId(address); }

}  // namespace economy

#pragma once
// The skin rules over the service's variables and unlock data (it owns none
// of them). Main thread only.

#include <string>

#include "economy/collectables/CollectableRecords.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class BottleUnlockingHelper {
public:
    BottleUnlockingHelper(framework::ListVariable_String& unlockedBottles, framework::IntVariable& currentLevel,
                          const UnlockData<BottlesUnlockInfo>& bottlesUnlockData, framework::StringVariable& selectedBottle)
        : unlocked_(unlockedBottles), level_(currentLevel), data_(bottlesUnlockData), selected_(selectedBottle) {}

    // Free by progress: in the table, free of coins and of a lower level than
    // the current one. Ownership by purchase is the unlocked list.
    bool IsBottleUnlocked(const std::string& address) const;
    // The selection moves to the first owned skin of the table whose id is at
    // least its own; none: it stays.
    void SelectNextBottle();
    static int GetIntId(const std::string& address);

private:
    framework::ListVariable_String& unlocked_;
    framework::IntVariable& level_;
    const UnlockData<BottlesUnlockInfo>& data_;
    framework::StringVariable& selected_;
};

}  // namespace economy

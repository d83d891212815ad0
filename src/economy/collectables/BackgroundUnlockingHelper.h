#pragma once
// The background rules over the service's variables and unlock data (it
// owns none of them). Main thread only.

#include <string>

#include "economy/collectables/CollectableRecords.h"
#include "framework/variables/BackgroundsDataVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"
#include "framework/variables/StringVariable.h"

namespace economy {

class BackgroundUnlockingHelper {
public:
    BackgroundUnlockingHelper(framework::BackgroundsDataVariable& backgroundsDataVariable,
                              framework::ListVariable_String& unlockedBackgrounds, framework::IntVariable& currentLevel,
                              const UnlockData<BackgroundUnlockInfo>& backgroundsUnlockData,
                              framework::StringVariable& selectedBackground)
        : table_(backgroundsDataVariable), unlocked_(unlockedBackgrounds), level_(currentLevel),
          data_(backgroundsUnlockData), selected_(selectedBackground) {}

    bool IsBackgroundUnlocked(const std::string& address) const;
    void SelectNextBackground();
    // An owned background the table lacks is replaced: the first row (table
    // order) of a lower id, else of a higher id, that is neither free by
    // progress nor owned already is added to the owned list. None: nothing.
    void GiveNextBackgroundForFree(const std::string& address);
    static int GetIntId(const std::string& address);

    static std::string AddressOf(const std::string& id);

private:
    bool GrantFirst(int id, bool lower);

    framework::BackgroundsDataVariable& table_;
    framework::ListVariable_String& unlocked_;
    framework::IntVariable& level_;
    const UnlockData<BackgroundUnlockInfo>& data_;
    framework::StringVariable& selected_;
};

}  // namespace economy

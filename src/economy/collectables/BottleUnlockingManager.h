#pragma once
// The skin side of the collectables: captures the skin table on the first
// start, keeps the lookup from skin address to unlock data, keeps the
// selected skin valid, orders the skins for the collection screen and hands
// out the built-in previews.
//
// Start (once per process, after storage and remote configuration):
// capture on a first start (the checked remote table, else the checked
// built-in default); the row count into _availableBottles; the unlock data
// from the saved table's good rows; the display order; on a first start the
// owned free skins of a level above 0 are dropped (bought skins are kept)
// and the first skin of the order is selected; a selection neither free by
// progress nor owned moves to the next owned skin. Then ready.
//
// Data: "_displayFreeFirst", "_unlockedBottles", "_bottlesVariableConfigurable",
// "_bottlesDataVariable", "_selectedBottleModel", "_availableBottles",
// "_currentLevel", "_bottlesPreview" ([{"address", "marginPreview",
// "contentPreview"}]), "_bottlesOrder" and the service fields.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/collectables/BottleUnlockingHelper.h"
#include "economy/collectables/CollectableRecords.h"
#include "framework/systems/ZamrockSystem.h"
#include "framework/variables/BottlesDataVariable.h"
#include "framework/variables/BottlesVariable_Configurable.h"

namespace economy {

class BottleUnlockingManager : public framework::ZamrockSystem {
    VIALMIX_TYPE(BottleUnlockingManager, framework::ZamrockSystem)
public:
    BottleUnlockingManager() = default;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;
    void Initialize() override;

    // Whether the skin that unlocks at the level just completed (the first
    // row whose level + 1 is the current level) is owned.
    bool HasBottleAtCurrentLevelUnlocked() const;
    // The built-in preview sprites; empty when the address has none.
    std::string GetMarginPreview(const std::string& address) const;
    std::string GetContentPreview(const std::string& address) const;
    // Developer reset: owned skins of the current level and above are dropped.
    void ResetUnlockedBottles();
    // Editor tooling: the unlock data back into the configurable table.
    void SetDataToConfig();

    const UnlockData<BottlesUnlockInfo>& BottlesUnlockData() const { return bottlesUnlockData_; }
    const std::vector<std::string>& BottlesOrder() const { return bottlesOrder_; }
    // Null before the start.
    BottleUnlockingHelper* Helper() const { return helper_.get(); }
    const std::vector<BottlesPreview>& BottlesPreviews() const { return bottlesPreview_; }

    bool displayFreeFirst = false;
    framework::ListVariable_String* unlockedBottles = nullptr;
    framework::BottlesVariable_Configurable* bottlesVariableConfigurable = nullptr;
    framework::BottlesDataVariable* bottlesDataVariable = nullptr;
    framework::StringVariable* selectedBottleModel = nullptr;
    framework::IntVariable* availableBottles = nullptr;
    framework::IntVariable* currentLevel = nullptr;

private:
    const BottlesPreview* FindPreview(const std::string& address) const;

    nlohmann::ordered_json previewsData_;
    std::vector<BottlesPreview> bottlesPreview_;
    std::vector<std::string> bottlesOrder_;
    UnlockData<BottlesUnlockInfo> bottlesUnlockData_;
    std::unique_ptr<BottleUnlockingHelper> helper_;
};

}  // namespace economy

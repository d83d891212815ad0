/*
 * Initialize does the main work in one pass: it captures and checks the table, builds the unlock
 * data, helper and display order, then corrects the owned list and the selection. The steps build
 * on each other, since the selection test needs both the unlock data and the cleaned owned list.
 * The queries and the reset afterwards read the unlock data built there, while the previews come
 * from OnLoaded and do not depend on the start.
 */
#include "economy/collectables/BottleUnlockingManager.h"

#include "economy/collectables/UnlockTable.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"

namespace economy {

VIALMIX_REGISTER_TYPE(BottleUnlockingManager);

void BottleUnlockingManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_displayFreeFirst", displayFreeFirst);
    v.Field("_unlockedBottles", unlockedBottles);
    v.Field("_bottlesVariableConfigurable", bottlesVariableConfigurable);
    v.Field("_bottlesDataVariable", bottlesDataVariable);
    v.Field("_selectedBottleModel", selectedBottleModel);
    v.Field("_availableBottles", availableBottles);
    v.Field("_currentLevel", currentLevel);
    v.Field("_bottlesPreview", previewsData_);
    // A loaded value lasts only until Initialize, which computes the order anew.
    v.Field("_bottlesOrder", bottlesOrder_);
}

void BottleUnlockingManager::OnLoaded() {
    // Pairs each field name with its state, so every missing variable is reported under its own
    // name.
    const std::pair<const char*, bool> wired[] = {
        {"_unlockedBottles", unlockedBottles != nullptr},
        {"_bottlesVariableConfigurable", bottlesVariableConfigurable != nullptr},
        {"_bottlesDataVariable", bottlesDataVariable != nullptr},
        {"_selectedBottleModel", selectedBottleModel != nullptr},
        {"_availableBottles", availableBottles != nullptr},
        {"_currentLevel", currentLevel != nullptr}};
    for (const auto& [field, ok] : wired)
        if (!ok) ReportLoadError(field, "the skin service needs this variable");
    // Emptied first so that a repeated load does not double the previews.
    bottlesPreview_.clear();
    if (previewsData_.is_array()) {
        for (const auto& p : previewsData_)
            bottlesPreview_.push_back({p.value("address", std::string()), p.value("marginPreview", std::string()),
                                       p.value("contentPreview", std::string())});
    }
}

void BottleUnlockingManager::Initialize() {
    ZamrockSystem::Initialize();
    if (!unlockedBottles || !bottlesVariableConfigurable || !bottlesDataVariable || !selectedBottleModel ||
        !availableBottles || !currentLevel) {
        framework::Log::Error(Name() + ": not wired; no skins are managed");
        // Ready is fired even without the wiring, so whoever waits for this service is not held
        // up. The helper stays null in that case.
        framework::ActionExtensions::Fire(onSystemInitialized);
        return;
    }
    std::vector<std::string> errors;
    const bool firstStart = UnlockTable::CaptureOnFirstStart(
        *bottlesDataVariable, bottlesVariableConfigurable->Value(), bottlesVariableConfigurable->DefaultValue(),
        &framework::BottlesData::t, &UnlockTable::CheckBottles, errors);
    // Read after the capture, so a first start already sees the table just stored.
    const std::shared_ptr<framework::BottlesData> saved = bottlesDataVariable->Value();
    const framework::BottlesData rows =
        saved ? UnlockTable::CheckBottles(*saved, errors) : framework::BottlesData{};
    for (const auto& e : errors) framework::Log::Error(Name() + ": " + e);

    // Counts the saved rows, including those the check rejects, so it can be higher than the size
    // of the unlock data.
    availableBottles->SetValue(saved ? static_cast<int>(saved->t.size()) : 0);
    bottlesUnlockData_.clear();
    for (const auto& row : rows.t) bottlesUnlockData_.push_back({row.a, {row.l, row.c}});
    // The helper refers to bottlesUnlockData_ itself, so that member has to outlive it and be
    // refilled in place.
    helper_ = std::make_unique<BottleUnlockingHelper>(*unlockedBottles, *currentLevel, bottlesUnlockData_,
                                                      *selectedBottleModel);
    bottlesOrder_ = UnlockTable::DisplayOrder(bottlesUnlockData_, displayFreeFirst);

    if (firstStart) {
        // Only skins owned by progress are taken back; a bought one is the
        // player's, and one the table lacks is left alone.
        const std::vector<std::string> owned = unlockedBottles->Value();
        // Walks the copy, because Remove changes the owned list.
        for (const std::string& address : owned) {
            const BottlesUnlockInfo* info = FindUnlock(bottlesUnlockData_, address);
            // A free skin of level 12 is removed, one of level 0 stays, and one of level 12 that
            // costs 300 coins stays.
            if (info && info->level != 0 && info->coins == 0) unlockedBottles->Remove(address);
        }
        if (!bottlesOrder_.empty()) selectedBottleModel->SetValue(bottlesOrder_.front());
    }
    // Tested last, after the removals and the first-start choice, so whichever selection they left
    // is the one checked.
    if (!UnlockTable::SelectionValid(*unlockedBottles, bottlesUnlockData_, selectedBottleModel->Value(),
                                     currentLevel->Value()))
        helper_->SelectNextBottle();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

bool BottleUnlockingManager::HasBottleAtCurrentLevelUnlocked() const {
    if (!currentLevel || !unlockedBottles) return false;
    // At current level 8 this looks for the first row of level 7; without such a row the answer is
    // false.
    const auto* row = UnlockTable::RowAtLevel(bottlesUnlockData_, currentLevel->Value());
    return row && UnlockTable::Owns(*unlockedBottles, row->first);
}

// The pointer leads into bottlesPreview_ and is good only until the list is filled again by
// OnLoaded.
const BottlesPreview* BottleUnlockingManager::FindPreview(const std::string& address) const {
    for (const auto& p : bottlesPreview_)
        if (p.address == address) return &p;
    return nullptr;
}

std::string BottleUnlockingManager::GetMarginPreview(const std::string& address) const {
    const BottlesPreview* p = FindPreview(address);
    return p ? p->marginPreview : std::string();
}

std::string BottleUnlockingManager::GetContentPreview(const std::string& address) const {
    const BottlesPreview* p = FindPreview(address);
    return p ? p->contentPreview : std::string();
}

// Price is not looked at, so bought skins go too: at current level 5 a skin of level 5 is dropped
// and one of level 4 stays. The selection is not touched.
void BottleUnlockingManager::ResetUnlockedBottles() {
    if (!currentLevel || !unlockedBottles) return;
    for (const auto& [address, info] : bottlesUnlockData_)
        if (info.level >= currentLevel->Value() && UnlockTable::Owns(*unlockedBottles, address))
            unlockedBottles->Remove(address);
}

// Meant for use after Initialize, since the table is made from the unlock data. Only rows that
// passed the check are written, in their table order.
void BottleUnlockingManager::SetDataToConfig() {
    if (!bottlesVariableConfigurable) return;
    auto table = std::make_shared<framework::BottlesData>();
    for (const auto& [address, info] : bottlesUnlockData_) table->t.push_back({address, info.level, info.coins});
    bottlesVariableConfigurable->SetValue(table);
}

}  // namespace economy

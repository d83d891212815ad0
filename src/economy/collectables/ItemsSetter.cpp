/*
 * Listens for the level manager's end event and matches the unlock tables against the owned lists.
 * Backgrounds are looked at first and a match there ends the check, so skins get a turn only when
 * no unowned background has that level. A new item is written through AddItem, which also marks
 * the save, and is then announced with an unpause callback. The asset pointers must be filled
 * before Enable runs, because without a level manager it subscribes to nothing.
 */
#include "economy/collectables/ItemsSetter.h"

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/ThemesManager.h"
#include "economy/collectables/UnlockTable.h"
#include "gameplay/level/LevelManager.h"
#include "ui/shell/PauseHandler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(ItemsSetter);

void ItemsSetter::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_backgroundsUnlockingManager", backgroundsUnlockingManager);
    v.Field("_bottleUnlockingManager", bottleUnlockingManager);
    v.Field("_currentLevel", currentLevel);
    v.Field("_playingLevel", playingLevel);
    v.Field("_unlockedBackgrounds", unlockedBackgrounds);
    v.Field("_unlockedBottles", unlockedBottles);
    v.Field("_pauseHandler", pauseHandler);
    v.Field("_levelManager", levelManager);
    v.Field("_themesManager", themesManager);
    v.Field("_onBackgroundUnlock", onBackgroundUnlock);
    v.Field("_onBottleModelUnlock", onBottleModelUnlock);
    v.Field("_gameData", gameData);
}

// Starts with Disable so that a second call replaces the subscription; otherwise one level end
// would run the check twice.
void ItemsSetter::Enable() {
    Disable();
    if (!levelManager) return;
    levelManager->OnLevelEnded += framework::Listener<>::Bind(this, &ItemsSetter::CheckIfAnyItemUnlocked);
    enabled_ = true;
}

void ItemsSetter::Disable() {
    if (enabled_ && levelManager)
        levelManager->OnLevelEnded -= framework::Listener<>::Bind(this, &ItemsSetter::CheckIfAnyItemUnlocked);
    enabled_ = false;
}

// Captures the pause handler's pointer and not this object, so the callback still works without
// the setter, but the handler must outlive it.
std::function<void()> ItemsSetter::UnpauseCallback() const {
    ui::PauseHandler* pause = pauseHandler;
    return [pause] {
        if (pause) pause->Unpause();
    };
}

// Does not look for the key in the list first; callers test ownership beforehand to keep
// duplicates out.
void ItemsSetter::AddItem(framework::ListVariable_String& unlockedSet, const std::string& key) {
    unlockedSet.AddWithoutNotify(key);
    if (gameData) gameData->SetForSave();
}

namespace {
// The first row of the level that the owned list lacks.
template <class Info>
const std::pair<std::string, Info>* FirstNotOwned(const UnlockData<Info>& data, int level,
                                                  const framework::ListVariable_String& owned) {
    // The level must match exactly: after level 7 a missed row of level 5 is not picked up. Among
    // several rows of one level, table order decides.
    for (const auto& row : data)
        if (row.second.level == level && !UnlockTable::Owns(owned, row.first)) return &row;
    return nullptr;
}
}  // namespace

void ItemsSetter::CheckIfAnyItemUnlocked() {
    if (!playingLevel) return;
    const int p = playingLevel->Value();
    if (backgroundsUnlockingManager && unlockedBackgrounds) {
        if (const auto* row = FirstNotOwned(backgroundsUnlockingManager->BackgroundsUnlockData(), p, *unlockedBackgrounds)) {
            if (row->second.coins == 0) {
                AddItem(*unlockedBackgrounds, row->first);
                if (onBackgroundUnlock) onBackgroundUnlock->Invoke(row->first, UnpauseCallback());
            }
            // This return sits outside the price test, so a priced background ends the check just
            // as a granted one does.
            return;
        }
    }
    if (!bottleUnlockingManager || !unlockedBottles) return;
    const auto* row = FirstNotOwned(bottleUnlockingManager->BottlesUnlockData(), p, *unlockedBottles);
    if (!row || row->second.coins != 0) return;
    AddItem(*unlockedBottles, row->first);
    if (onBottleModelUnlock) onBottleModelUnlock->Invoke(row->first, UnpauseCallback());
    // Comes after AddItem because the fetch works from a list of owned skins.
    if (themesManager) themesManager->TryDownloadUnlockedThemes();
}

void ItemsSetter::AddAllItems() {
    if (!currentLevel) return;
    const int level = currentLevel->Value();
    auto addBelow = [&](const auto& data, framework::ListVariable_String* owned) {
        if (!owned) return;
        // Ignores the price and raises no unlock event. With the current level at 10, rows of
        // levels up to 9 are added and a row of level 10 is not.
        for (const auto& [address, info] : data)
            if (info.level < level && !UnlockTable::Owns(*owned, address)) AddItem(*owned, address);
    };
    if (backgroundsUnlockingManager) addBelow(backgroundsUnlockingManager->BackgroundsUnlockData(), unlockedBackgrounds);
    if (bottleUnlockingManager) addBelow(bottleUnlockingManager->BottlesUnlockData(), unlockedBottles);
}

}  // namespace economy

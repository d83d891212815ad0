/*
 * Looks a level up in the background table and then the bottle table, and sets up the view of the
 * first one that has a free entry. ShowFrom() does the work for one table and reports whether it
 * found something, which decides both the fallback and whether OnUpdateView is raised.
 */
#include "ui/map/UI_MapUnlockItem.h"

#include <algorithm>

#include "framework/runtime/ActionExtensions.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_MapUnlockItem);

namespace {
void Show(engine::SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

bool UI_MapUnlockItem::ShowFrom(const IMapUnlockTable* table, const framework::ListVariable_String* unlocked,
                                engine::SceneObject* container,
                                const std::vector<engine::Handle<engine::SceneObject>>& unlockObjects,
                                const std::vector<engine::Handle<engine::SceneObject>>& lockObjects,
                                engine::Image* frame) {
    if (!table || level_ == 0) return false;
    table->EntriesAt(level_, entries_);
    const auto free = std::find_if(entries_.begin(), entries_.end(), [](const MapUnlockEntry& e) { return e.coins == 0; });
    if (free == entries_.end()) return false;
    itemSprite_ = table->Preview(free->key);
    // The free entry picks the picture, but all entries decide the lock: with a free one owned and
    // a 50-coin one not, the item still shows as locked. Without an unlocked list it is locked
    // too.
    const bool isUnlocked = std::all_of(entries_.begin(), entries_.end(), [&](const MapUnlockEntry& e) {
        return unlocked && unlocked->Contains(e.key);
    });
    Show(container, true);
    for (const auto& o : unlockObjects) Show(o.Get(), isUnlocked);
    for (const auto& o : lockObjects) Show(o.Get(), !isUnlocked);
    if (frame) frame->sprite = isUnlocked ? normalButtonSprite : grayButtonSprite;
    return true;
}

void UI_MapUnlockItem::SetLevel(int level) {
    level_ = level;
    // ShowFrom() only ever turns a container on, so both are hidden first to clear the previous
    // level's view.
    Show(backgroundItemContainer.Get(), false);
    Show(bottleModelItemContainer.Get(), false);
    // A background wins over a bottle skin of the same level.
    const bool found =
        ShowFrom(backgroundsUnlockingManager, unlockedBackgrounds, backgroundItemContainer.Get(),
                 unlockBackgroundObjects, lockBackgroundObjects, backgroundImage.Get()) ||
        ShowFrom(bottlesUnlockingManager, unlockedBottleModels, bottleModelItemContainer.Get(),
                 unlockBottleModelsObjects, lockBottleModelsObjects, bottleImage.Get());
    // Raised after itemSprite_ is set, so listeners that read ItemSprite() get the new level's
    // picture.
    if (found) framework::ActionExtensions::Fire(OnUpdateView);
}

}  // namespace ui

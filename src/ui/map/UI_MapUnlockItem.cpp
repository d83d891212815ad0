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
    const std::vector<MapUnlockEntry> entries = table->Entries();
    const auto free = std::find_if(entries.begin(), entries.end(),
                                   [this](const MapUnlockEntry& e) { return e.level == level_ && e.coins == 0; });
    if (free == entries.end()) return false;
    itemSprite_ = table->Preview(free->key);
    const std::vector<std::string> owned = unlocked ? unlocked->Value() : std::vector<std::string>{};
    const bool isUnlocked = std::all_of(entries.begin(), entries.end(), [&](const MapUnlockEntry& e) {
        return e.level != level_ || std::find(owned.begin(), owned.end(), e.key) != owned.end();
    });
    Show(container, true);
    for (const auto& o : unlockObjects) Show(o.Get(), isUnlocked);
    for (const auto& o : lockObjects) Show(o.Get(), !isUnlocked);
    if (frame) frame->sprite = isUnlocked ? normalButtonSprite : grayButtonSprite;
    return true;
}

void UI_MapUnlockItem::SetLevel(int level) {
    level_ = level;
    Show(backgroundItemContainer.Get(), false);
    Show(bottleModelItemContainer.Get(), false);
    // A background wins over a bottle skin of the same level.
    const bool found =
        ShowFrom(backgroundsUnlockingManager, unlockedBackgrounds, backgroundItemContainer.Get(),
                 unlockBackgroundObjects, lockBackgroundObjects, backgroundImage.Get()) ||
        ShowFrom(bottlesUnlockingManager, unlockedBottleModels, bottleModelItemContainer.Get(),
                 unlockBottleModelsObjects, lockBottleModelsObjects, bottleImage.Get());
    if (found) framework::ActionExtensions::Fire(OnUpdateView);
}

}  // namespace ui

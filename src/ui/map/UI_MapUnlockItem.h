#pragma once
// The free unlock shown beside a level's button: the first free background
// of the level, else its first free bottle skin, else nothing (both views
// hidden). Unlocked once every entry of that level in the table (paid ones
// too) is in the player's unlocked list.

#include <string>
#include <vector>

#include "engine/gui/Image.h"
#include "framework/events/Action.h"
#include "framework/variables/ListVariable_String.h"
#include "ui/map/IMapUnlockTable.h"

namespace ui {

class UI_MapUnlockItem : public engine::Component {
    VIALMIX_TYPE(UI_MapUnlockItem, engine::Component)
public:
    // Scene data.
    const IMapUnlockTable* bottlesUnlockingManager = nullptr;
    const IMapUnlockTable* backgroundsUnlockingManager = nullptr;
    framework::ListVariable_String* unlockedBackgrounds = nullptr;
    framework::ListVariable_String* unlockedBottleModels = nullptr;
    engine::Handle<engine::SceneObject> backgroundItemContainer, bottleModelItemContainer;
    std::vector<engine::Handle<engine::SceneObject>> unlockBackgroundObjects, lockBackgroundObjects;
    std::vector<engine::Handle<engine::SceneObject>> unlockBottleModelsObjects, lockBottleModelsObjects;
    engine::Handle<engine::Image> bottleImage, backgroundImage;
    std::string grayButtonSprite, normalButtonSprite;

    framework::Action<> OnUpdateView;
    const std::string& ItemSprite() const { return itemSprite_; }

    void SetLevel(int level);
    int Level() const { return level_; }

private:
    // Shows the view for the free entry of `table`; false when there is none.
    bool ShowFrom(const IMapUnlockTable* table, const framework::ListVariable_String* unlocked,
                  engine::SceneObject* container, const std::vector<engine::Handle<engine::SceneObject>>& unlockObjects,
                  const std::vector<engine::Handle<engine::SceneObject>>& lockObjects, engine::Image* frame);

    std::string itemSprite_;
    int level_ = 0;
    std::vector<MapUnlockEntry> entries_;  // one level's, kept between re-indexings
};

}  // namespace ui

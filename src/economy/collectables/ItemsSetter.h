#pragma once
// At a won level's end, at most one free collectable becomes the player's:
// the first not-owned background whose unlock level is the level just won
// (a priced one blocks the skins on that level end), else the first such
// skin. It is added to the owned list without telling the list's listeners,
// announced with a callback that unpauses, and for a skin the owned themes
// are fetched. The owned list goes out in that frame's save, so a kill right
// after the level end keeps the item.
//
// Data: "_backgroundsUnlockingManager", "_bottleUnlockingManager",
// "_currentLevel", "_playingLevel", "_unlockedBackgrounds", "_unlockedBottles",
// "_pauseHandler", "_levelManager", "_themesManager", "_onBackgroundUnlock",
// "_onBottleModelUnlock", "_gameData" (the save holding the owned lists).
// Main thread only.

#include <string>

#include "engine/core/Asset.h"
#include "framework/events/StringActionEvent.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/ListVariable_String.h"

namespace gameplay {
class LevelManager;
}
namespace ui {
class PauseHandler;
}

namespace economy {

class BackgroundsUnlockingManager;
class BottleUnlockingManager;
class ThemesManager;

class ItemsSetter : public engine::Asset {
    VIALMIX_TYPE(ItemsSetter, engine::Asset)
public:
    ItemsSetter() = default;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }
    void Enable();
    void Disable();

    void CheckIfAnyItemUnlocked();
    // Appends without notifying; the list is saved with the frame's save.
    void AddItem(framework::ListVariable_String& unlockedSet, const std::string& key);
    // Tooling: every background then skin below the current level, not owned.
    void AddAllItems();

    BackgroundsUnlockingManager* backgroundsUnlockingManager = nullptr;
    BottleUnlockingManager* bottleUnlockingManager = nullptr;
    framework::IntVariable* currentLevel = nullptr;
    framework::IntVariable* playingLevel = nullptr;
    framework::ListVariable_String* unlockedBackgrounds = nullptr;
    framework::ListVariable_String* unlockedBottles = nullptr;
    ui::PauseHandler* pauseHandler = nullptr;
    gameplay::LevelManager* levelManager = nullptr;
    ThemesManager* themesManager = nullptr;
    framework::StringActionEvent* onBackgroundUnlock = nullptr;
    framework::StringActionEvent* onBottleModelUnlock = nullptr;
    framework::ZamrockGameData* gameData = nullptr;

private:
    std::function<void()> UnpauseCallback() const;
    bool enabled_ = false;
};

}  // namespace economy

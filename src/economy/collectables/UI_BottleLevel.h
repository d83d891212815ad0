#pragma once
// A skin cell's unlock level: hidden once the level has been passed, else
// "lvl" with the level the player must complete, in the language's font.
// Follows its cell's re-pointing and the language while its view is open.
// Texts are kept per level until the language changes, so scrolling the
// grid formats nothing it has shown before. Main thread only.

#include <string>
#include <unordered_map>

#include "engine/gui/Text.h"
#include "framework/variables/IntVariable.h"
#include "ui/views/UIBehaviour_Component.h"

namespace services {
class LocalizationSystem;
}

namespace economy {

class BottleUnlockingManager;
class UI_BottleItem;

// The "lvl" texts of one label, by level, for the language they were made in.
class LevelTexts {
public:
    static constexpr const char* kKey = "lvl";
    // Shows `level` on `text` in the current language's font.
    void Show(engine::Text& text, services::LocalizationSystem* localization, int level);
    void Forget() {
        texts_.clear();
        fontKnown_ = false;
    }
    // The label's own font, as it was before any language swapped it: kept
    // from the first call (the wake, or the first Show when that comes first).
    void SetDefaultFont(const std::string& font) {
        if (defaultFont_.empty()) defaultFont_ = font;
    }

private:
    std::unordered_map<int, std::string> texts_;
    std::string defaultFont_, font_;
    bool fontKnown_ = false;
};

class UI_BottleLevel : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_BottleLevel, ui::UIBehaviour_Component)
public:
    // Scene data.
    engine::Handle<engine::SceneObject> levelContainer;
    engine::Handle<engine::Text> levelText;
    services::LocalizationSystem* localizationSystem = nullptr;
    BottleUnlockingManager* bottleUnlockingManager = nullptr;
    framework::IntVariable* levelVariable = nullptr;

    void Activated() override;
    void Deactivated() override;
    void UpdateView();

protected:
    void Awake() override;
    // The cell, found on first need: a part behind the other tab is
    // activated with its screen before it first wakes.
    UI_BottleItem* Cell();

private:
    void OnLanguageChanged();

    engine::Handle<UI_BottleItem> bottleModelItem_;
    LevelTexts texts_;
    bool subscribed_ = false;
};

}  // namespace economy

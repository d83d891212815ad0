#pragma once
// A background cell's unlock level, as the skin cell's label shows it.

#include "economy/collectables/UI_BottleLevel.h"

namespace economy {

class BackgroundsUnlockingManager;
class UI_BackgroundItem;

class UI_BackgroundLevel : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_BackgroundLevel, ui::UIBehaviour_Component)
public:
    // Scene data.
    services::LocalizationSystem* localizationSystem = nullptr;
    BackgroundsUnlockingManager* backgroundsHandler = nullptr;
    framework::IntVariable* levelVariable = nullptr;
    engine::Handle<engine::SceneObject> levelContainer;
    engine::Handle<engine::Text> levelText;

    void Activated() override;
    void Deactivated() override;
    void UpdateView();

protected:
    void Awake() override;
    // The cell, found on first need: a part behind the other tab is
    // activated with its screen before it first wakes.
    UI_BackgroundItem* Cell();

private:
    void OnLanguageChanged();

    engine::Handle<UI_BackgroundItem> backgroundItem_;
    LevelTexts texts_;
    bool subscribed_ = false;
};

}  // namespace economy

#pragma once
// A background cell's price: hidden for a free background, else the coin
// glyph and the price. Follows its cell's re-pointing while its view is
// open. Main thread only.

#include "engine/gui/Text.h"
#include "ui/views/UIBehaviour_Component.h"

namespace economy {

class BackgroundsUnlockingManager;
class UI_BackgroundItem;

class UI_BackgroundCoins : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_BackgroundCoins, ui::UIBehaviour_Component)
public:
    // Scene data.
    engine::Handle<engine::SceneObject> coinsContainer;
    engine::Handle<engine::Text> coinsText;
    BackgroundsUnlockingManager* backgroundsUnlockingManager = nullptr;

    void Activated() override;
    void Deactivated() override;
    void UpdateView();

protected:
    void Awake() override;
    // The cell, found on first need: a part behind the other tab is
    // activated with its screen before it first wakes.
    UI_BackgroundItem* Cell();

private:
    engine::Handle<UI_BackgroundItem> backgroundItem_;
    bool subscribed_ = false;
};

}  // namespace economy

#pragma once
// A skin cell's price: hidden for a free skin, else the coin glyph and the
// price (the label's sprite tags are on). Follows its cell's re-pointing
// while enabled. Main thread only.

#include "engine/core/Component.h"
#include "engine/gui/Text.h"

namespace economy {

class BottleUnlockingManager;
class UI_BottleItem;

class UI_BottleCoins : public engine::Component {
    VIALMIX_TYPE(UI_BottleCoins, engine::Component)
public:
    static constexpr const char* kCoinTag = "<sprite name=\"coin\">";

    // Scene data.
    BottleUnlockingManager* bottleUnlockingManager = nullptr;
    engine::Handle<engine::SceneObject> coinsContainer;
    engine::Handle<engine::Text> coinsText;

    void UpdateView();
    // The coin tag and the price into `text`, reusing its storage.
    static void WritePrice(engine::Text& text, int price);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<UI_BottleItem> bottleModelItem_;
    bool subscribed_ = false;
};

}  // namespace economy

#pragma once
// The preview picture of an unlock item: takes the item's sprite each time
// the item finds an unlock, while enabled.

#include "engine/gui/Image.h"

namespace ui {

class UI_MapUnlockItem;

class UI_MapItemPreview : public engine::Component {
    VIALMIX_TYPE(UI_MapItemPreview, engine::Component)
public:
    // Scene data.
    engine::Handle<engine::Image> image;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Handle<UI_MapUnlockItem> item_;
    bool subscribed_ = false;
    bool listening_ = false;
};

}  // namespace ui

#pragma once
// The skin popup's picture: the body (content) under the outline (margin),
// each fitted into its box with its aspect ratio kept, once both are there;
// else the loading image. Takes its popup when it wakes and follows its view
// updates while enabled.

#include "engine/core/Component.h"
#include "engine/gui/Image.h"

namespace economy {

class UI_UnlockBottleModel;

class UI_UnlockBottleModelPreview : public engine::Component {
    VIALMIX_TYPE(UI_UnlockBottleModelPreview, engine::Component)
public:
    engine::Handle<engine::Image> loadingImage;
    engine::Handle<engine::Image> contentImage;
    engine::Handle<engine::Image> marginImage;
    // Found among this object's parents when not set.
    engine::Handle<UI_UnlockBottleModel> uiUnlockBottleModel;

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec2 contentBox_, marginBox_;
};

}  // namespace economy

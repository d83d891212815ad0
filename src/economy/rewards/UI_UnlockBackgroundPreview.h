#pragma once
// The background popup's picture: the preview once there, else the loading
// image. Follows the popup's view updates from its wake to its destroy.

#include "engine/core/Component.h"
#include "engine/gui/Image.h"

namespace economy {

class UI_UnlockBackground;

class UI_UnlockBackgroundPreview : public engine::Component {
    VIALMIX_TYPE(UI_UnlockBackgroundPreview, engine::Component)
public:
    engine::Handle<engine::Image> loadingImage;
    engine::Handle<engine::Image> image;
    engine::Handle<UI_UnlockBackground> uiUnlockBackground;

    void Refresh();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace economy

#pragma once
// Stretches a bottom background over the screen's bottom safe-area inset:
// when it starts, the rectangle grows in height by the inset (the safe
// area's lowest y), about its pivot. The inset comes in screen pixels and
// the rectangle is sized in canvas units, so the inset is divided by the
// canvas's scale first.

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"

namespace ui {

class UI_BottomBackgroundExtension : public engine::Component {
    VIALMIX_TYPE(UI_BottomBackgroundExtension, engine::Component)
public:
    // Scene data.
    engine::Handle<engine::RectTransform> rectTransform;

protected:
    void Start() override;
};

}  // namespace ui

#pragma once
// A view part that brings a content list back to its start whenever its view
// opens: the content's anchored position is remembered on the first opening
// and restored on every opening.

#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UI_ContentRefresher : public UIBehaviour_Component {
    VIALMIX_TYPE(UI_ContentRefresher, UIBehaviour_Component)
public:
    // Scene data.
    engine::Handle<engine::RectTransform> content;

    void Activated() override;

private:
    bool isCached_ = false;
    engine::Vec2 defaultPosition_;
};

}  // namespace ui

#pragma once
// A text whose <link="id">…</link> spans answer clicks: a click on its text
// asks the text for the link under the pointer and, when there is one,
// raises onLinkIntersected with its id. Our canvases draw in screen pixels,
// so the pointer's position is already in the text's drawn space.
// The text must be a raycast target to receive clicks (set at wake).

#include <string>

#include "engine/gui/PointerEventData.h"
#include "framework/events/Action.h"
#include "ui/views/TextElement.h"

namespace services {

class TextLinkOpener : public ui::TextElement, public engine::IPointerClickHandler {
    VIALMIX_TYPE(TextLinkOpener, ui::TextElement)
public:
    framework::Action<const std::string&> onLinkIntersected;

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    void Awake() override;
};

}  // namespace services

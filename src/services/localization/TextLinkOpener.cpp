/*
 * Turns a click on the text into an event carrying the id of the link under the pointer.
 */
#include "services/localization/TextLinkOpener.h"

#include "framework/runtime/ActionExtensions.h"

namespace services {

VIALMIX_REGISTER_TYPE(TextLinkOpener);

void TextLinkOpener::Awake() {
    TextElement::Awake();
    if (engine::Text* t = ThisText()) t->raycastTarget = true;
}

void TextLinkOpener::OnPointerClick(engine::PointerEventData& data) {
    engine::Text* t = ThisText();
    if (!t) return;
    const std::string id = t->LinkAt(data.position);
    // A click beside every link yields an empty id and raises nothing.
    if (!id.empty()) framework::ActionExtensions::Fire(onLinkIntersected, id);
}

}  // namespace services

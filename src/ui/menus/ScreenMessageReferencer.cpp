/*
 * Wires the scene to the message asset once, in Awake, so messages shown before that are only
 * logged.
 */
#include "ui/menus/ScreenMessageReferencer.h"

namespace ui {

VIALMIX_REGISTER_TYPE(ScreenMessageReferencer);

void ScreenMessageReferencer::Awake() {
    if (!screenMessage) return;
    engine::Text* first = nullptr;
    // A text on this very object is passed over, since this object serves as the parent; if no
    // other is found, `first` stays null.
    for (engine::Text* t : Owner()->GetComponentsInChildren<engine::Text>(true))
        if (t->Owner() != Owner()) {
            first = t;
            break;
        }
    screenMessage->Initialize(Owner(), first);
}

}  // namespace ui

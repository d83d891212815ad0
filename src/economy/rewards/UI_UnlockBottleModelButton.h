#pragma once
// The skin popup's OK: a free skin (coin price 0) becomes the selected one,
// a priced one is left for the collection; then the theme choice is
// announced and the popup closes. A press while the popup is not showing
// does nothing.

#include "framework/events/SimpleEvent.h"
#include "framework/variables/StringVariable.h"
#include "ui/views/ButtonElement.h"

namespace economy {

class BottleUnlockingManager;
class UI_UnlockBottleModel;

class UI_UnlockBottleModelButton : public ui::ButtonElement {
    VIALMIX_TYPE(UI_UnlockBottleModelButton, ui::ButtonElement)
public:
    framework::StringVariable* selectedBottleModel = nullptr;
    framework::SimpleEvent* onSelectBottleTheme = nullptr;
    BottleUnlockingManager* bottleUnlockingManager = nullptr;
    engine::Handle<UI_UnlockBottleModel> unlockBottleModel;

    void OnButtonClick() override;
};

}  // namespace economy

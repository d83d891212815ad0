#pragma once
// The generic popup that says an ad needs a connection, as both ad managers
// open it: the focused state is remembered first (so closing returns there),
// then the title "no_internet_title", the message "no_internet_message" and
// one uncoloured "ok" button that closes it.

#include "framework/events/PopupEvent.h"
#include "framework/events/SimpleEvent.h"
#include "ui/shell/PauseHandler.h"
#include "ui/states/UISystem.h"

namespace monetization {

class NoInternetPopup {
public:
    static constexpr const char* kTitle = "no_internet_title";
    static constexpr const char* kMessage = "no_internet_message";
    static constexpr const char* kOk = "ok";

    static void Open(framework::PopupEvent* popupEvent, framework::SimpleEvent* closePopupEvent,
                     ui::UISystem* uiSystem, ui::PauseHandler* pauseHandler);
};

}  // namespace monetization

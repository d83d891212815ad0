#pragma once
// The present a reminder brought: while the notification service's
// `_awardPresent` is set and the main menu is the screen (no popup over it),
// the generic popup shows "notif_present_title" and "notif_present_message"
// with `_presentAmount`; its OK credits the coins (source "notification")
// and clears the flag in the same frame, so both reach the same save flush.

#include "engine/core/Component.h"

namespace economy {
class Resource;
}
namespace framework {
class BoolVariable;
class IntVariable;
class PopupEvent;
class SimpleEvent;
}  // namespace framework
namespace ui {
class UIStateBase;
class UISystem;
}  // namespace ui
namespace services {
class LocalizationSystem;
}

namespace app {

class NotificationPresent : public engine::Component {
    VIALMIX_TYPE(NotificationPresent, engine::Component)
public:
    static constexpr const char* kTitleKey = "notif_present_title";
    static constexpr const char* kMessageKey = "notif_present_message";
    static constexpr const char* kOkKey = "sys_generic_ok";
    static constexpr const char* kCoinSource = "notification";

    framework::BoolVariable* awardPresent = nullptr;
    framework::IntVariable* presentAmount = nullptr;
    economy::Resource* coins = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::UIStateBase* mainMenu = nullptr;
    framework::PopupEvent* popupOpen = nullptr;
    framework::SimpleEvent* popupClose = nullptr;
    services::LocalizationSystem* locale = nullptr;

    // Credits the present once; nothing when none is due.
    void Accept();

protected:
    void Update(const engine::Time&) override;
};

}  // namespace app

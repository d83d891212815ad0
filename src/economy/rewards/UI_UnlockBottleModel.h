#pragma once
// The popup showing a bottle skin won at a level end: its outline (the
// address + "[1]", the margin) and its body ("[2]", the content) loaded
// through the asset service; OK shows only with both. When neither arrives
// the player is told, a second later, through the generic popup
// ("no_internet_connection", "no_internet_background", one "ok" button
// that closes it), and both are tried again every second until both are
// there; a skin with one of the two stays as it is (no message, no retry).
// The popup opens on its opening event only once loaded, also when opened
// from the win screen.
//
// Fields as the shared popup's, plus `popupEvent` (opens the generic popup)
// and `closePopupEvent` (closes it). Main thread only.

#include <string>

#include "economy/rewards/UI_UnlockPopup.h"
#include "framework/events/PopupEvent.h"

namespace economy {

class UI_UnlockBottleModel : public UI_UnlockPopup {
    VIALMIX_TYPE(UI_UnlockBottleModel, UI_UnlockPopup)
public:
    static constexpr const char* kNoInternetTitle = "no_internet_connection";
    static constexpr const char* kNoInternetMessage = "no_internet_background";
    static constexpr const char* kOkKey = "ok";

    framework::PopupEvent* popupEvent = nullptr;
    framework::SimpleEvent* closePopupEvent = nullptr;

    std::string BottleMarginPreview, BottleContentPreview;
    std::string BottleMarginAddress, BottleContentAddress;

    bool HasBothPreviews() const { return !BottleMarginPreview.empty() && !BottleContentPreview.empty(); }

protected:
    void OnUnlockEvent(const std::string& address, const std::function<void()>& complete) override;

private:
    engine::Routine LoadPreviews(int load);
    engine::Routine TryOnce(int load);
    void ShowNoInternetPopup(int load);
};

}  // namespace economy

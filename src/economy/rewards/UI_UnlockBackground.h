#pragma once
// The popup showing a background won at a level end: its home picture
// (the address + "[2]") loaded through the asset service, else the
// background service's built-in preview, retried every second while it has
// neither. OK (shown only with the loaded picture) selects a free
// background; the other button only closes.
//
// Opening from the win screen (the remote switch on): the popup opens on the
// win screen's display event even before its load has ended, with the
// built-in preview of the background unlocked at the level just won and no
// OK button; with no such background it opens nothing. Otherwise the
// next-level press opens it once loaded.
//
// Fields as the shared popup's, plus `backgroundsUnlockingManager` (the
// built-in previews and the level's background). Main thread only.

#include <string>

#include "economy/rewards/UI_UnlockPopup.h"

namespace economy {

class BackgroundsUnlockingManager;

class UI_UnlockBackground : public UI_UnlockPopup {
    VIALMIX_TYPE(UI_UnlockBackground, UI_UnlockPopup)
public:
    BackgroundsUnlockingManager* backgroundsUnlockingManager = nullptr;

    // The sprite shown (empty: none yet) and the address it is loaded from.
    std::string BackgroundPreview;
    std::string BackgroundAddress;

protected:
    void OnUnlockEvent(const std::string& address, const std::function<void()>& complete) override;
    void OnPopupDisplay() override;

private:
    engine::Routine LoadPreview(int load, std::string builtInAddress);
    engine::Routine TryOnce(int load);
    std::string BuiltInPreview(const std::string& address) const;
    bool OpensFromWinScreen() const { return showRewardsInWinScreen && showRewardsInWinScreen->Value(); }

    std::string address_;
};

}  // namespace economy

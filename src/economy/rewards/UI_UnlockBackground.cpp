/*
 * Loads the picture of an unlocked background and opens its popup. OnUnlockEvent gets a load
 * number from BeginUnlock and starts LoadPreview, which runs TryOnce, falls back on the built-in
 * preview and retries while there is neither. The number is checked after each wait, so a load
 * that is no longer current changes nothing more.
 */
#include "economy/rewards/UI_UnlockBackground.h"

#include <memory>
#include <vector>

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "ui/shell/PauseHandler.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockBackground);

namespace {
constexpr const char* kHomePicture = "[2]";
}  // namespace

void UI_UnlockBackground::OnUnlockEvent(const std::string& address, const std::function<void()>& complete) {
    const int load = BeginUnlock(complete);
    // For "forest" the picture is loaded from "forest[2]", while the built-in preview is looked up
    // by plain "forest", which is why LoadPreview receives the address without the index.
    BackgroundAddress = address + kHomePicture;
    BackgroundPreview.clear();
    address_ = BackgroundAddress;
    StartLoad(LoadPreview(load, address));
}

std::string UI_UnlockBackground::BuiltInPreview(const std::string& address) const {
    return backgroundsUnlockingManager ? backgroundsUnlockingManager->GetPreview(address) : std::string();
}

engine::Routine UI_UnlockBackground::TryOnce(int load) {
    auto sprites = std::make_shared<std::vector<std::string>>();
    engine::Routine once = LoadSprites(load, {address_}, sprites);
    co_await std::move(once);
    if (!Current(load)) co_return;
    // A failed try keeps what the popup shows (a built-in preview put up
    // when the win screen opened it).
    if (!sprites->front().empty()) BackgroundPreview = sprites->front();
    ShowUnlockButton(!sprites->front().empty());
    OnUpdateView();
}

engine::Routine UI_UnlockBackground::LoadPreview(int load, std::string builtInAddress) {
    engine::Routine first = TryOnce(load);
    co_await std::move(first);
    if (!Current(load)) co_return;
    // The OK button stays hidden with a built-in preview, as TryOnce sets it from the loaded
    // sprite alone; having this preview also means no retries.
    if (BackgroundPreview.empty()) BackgroundPreview = BuiltInPreview(builtInAddress);
    OnUpdateView();
    if (BackgroundPreview.empty()) {
        AllowRetries();
        // A stop ends the loop as a found preview does, and a load that is still current is then
        // marked loaded either way.
        while (BackgroundPreview.empty() && !Stopped()) {
            co_await engine::WaitRealSeconds(kRetryPeriod);
            if (!Current(load) || Stopped()) break;
            engine::Routine again = TryOnce(load);
            co_await std::move(again);
        }
        if (!Current(load)) co_return;
    }
    MarkLoaded();
}

void UI_UnlockBackground::OnPopupDisplay() {
    if (!OpensFromWinScreen()) {
        UI_UnlockPopup::OnPopupDisplay();
        return;
    }
    if (!LoadedPreview()) {
        const std::string address =
            backgroundsUnlockingManager ? backgroundsUnlockingManager->GetBackgroundAddressForCurrentLevel() : std::string();
        if (address.empty()) {
            OpenNothing();
            return;
        }
        // Copied so that the callback needs the pause handler only, not this popup.
        ui::PauseHandler* pause = pauseHandler;
        OnComplete = [pause] {
            if (pause) pause->Unpause();
        };
        BackgroundPreview = BuiltInPreview(address);
        ShowUnlockButton(false);
        OnUpdateView();
    }
    Open();
}

}  // namespace economy

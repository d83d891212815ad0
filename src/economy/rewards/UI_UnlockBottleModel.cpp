/*
 * Loads the two pictures of an unlocked bottle under one load number, which is checked after each
 * wait so that an outdated load stops. LoadPreviews makes a first try, updates the view, and if
 * both pictures are missing schedules a notice and goes on retrying before marking the load done.
 */
#include "economy/rewards/UI_UnlockBottleModel.h"

#include <memory>
#include <vector>

#include "engine/core/RoutineScheduler.h"
#include "ui/views/GenericPopupButton.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_UnlockBottleModel);

void UI_UnlockBottleModel::OnUnlockEvent(const std::string& address, const std::function<void()>& complete) {
    const int load = BeginUnlock(complete);
    // For "round" the margin comes from "round[1]" and the content from "round[2]".
    BottleMarginAddress = address + "[1]";
    BottleContentAddress = address + "[2]";
    BottleMarginPreview.clear();
    BottleContentPreview.clear();
    StartLoad(LoadPreviews(load));
}

engine::Routine UI_UnlockBottleModel::TryOnce(int load) {
    auto sprites = std::make_shared<std::vector<std::string>>();
    engine::Routine once = LoadSprites(load, {BottleMarginAddress, BottleContentAddress}, sprites);
    co_await std::move(once);
    if (!Current(load)) co_return;
    // Results are read in the order the addresses were passed, so the two lists must keep the same
    // order.
    BottleMarginPreview = (*sprites)[0];
    BottleContentPreview = (*sprites)[1];
    ShowUnlockButton(HasBothPreviews());
}

engine::Routine UI_UnlockBottleModel::LoadPreviews(int load) {
    engine::Routine first = TryOnce(load);
    co_await std::move(first);
    if (!Current(load)) co_return;
    OnUpdateView();
    if (BottleMarginPreview.empty() && BottleContentPreview.empty()) {
        engine::Handle<UI_UnlockBottleModel> self(this);
        // Scheduled once, outside the loop, so repeated failures do not stack notices. The handle
        // covers a destroyed popup, the load number a replaced unlock.
        engine::RoutineScheduler::Main().CallDelayed(kRetryPeriod, [self, load] {
            if (UI_UnlockBottleModel* popup = self.Get()) popup->ShowNoInternetPopup(load);
        });
        AllowRetries();
        while (!HasBothPreviews() && !Stopped()) {
            co_await engine::WaitRealSeconds(kRetryPeriod);
            if (!Current(load) || Stopped()) break;
            engine::Routine again = TryOnce(load);
            co_await std::move(again);
        }
        if (!Current(load)) co_return;
        // Retries do not refresh the view themselves; it is updated once, when both pictures are
        // there.
        if (HasBothPreviews()) OnUpdateView();
    }
    MarkLoaded();
}

void UI_UnlockBottleModel::ShowNoInternetPopup(int load) {
    // A newer unlock or a closed popup has nothing to tell.
    if (!Current(load) || !popupEvent) return;
    // The event pointer is copied so that the OK callback does not depend on this popup still
    // existing.
    framework::SimpleEvent* close = closePopupEvent;
    popupEvent->Invoke(kNoInternetTitle, kNoInternetMessage, {ui::GenericPopupButton(kOkKey, [close] {
                           if (close) close->Invoke();
                       })});
}

}  // namespace economy

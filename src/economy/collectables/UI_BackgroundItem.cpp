/*
 * Runs a background's cell from pointing it at a table entry to making it the selection.
 * SetAddress stores the address, re-runs activation, redraws the selection state and then tells
 * listeners. A toggle passes through OnItemToggled into the Choose routine, which waits for the
 * download and either sets the shared selection or opens the popup. popupDisplayed_ spans that
 * whole path as a busy flag, and downloadedAddresses_ carries the chosen address across the wait.
 */
#include "economy/collectables/UI_BackgroundItem.h"

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/UI_ItemLoadingProgress.h"
#include "economy/collectables/UnlockTable.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "ui/views/GenericPopupButton.h"
#include "ui/animation/TransformProperties.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BackgroundItem);

namespace {
constexpr const char* kNoInternetTitle = "no_internet_title";
constexpr const char* kNoInternetMessage = "no_internet_message";
constexpr const char* kOk = "ok";
}  // namespace

void UI_BackgroundItem::Activated() {
    // Re-pointing re-runs the activation; the selection is followed once.
    if (selectedBackground && !following_) {
        selectedBackground->Subscribe(framework::Listener<>::Bind(this, &UI_BackgroundItem::SetSelectState));
        following_ = true;
    }
    UI_VisualItem::Activated();
}

void UI_BackgroundItem::Deactivated() {
    if (selectedBackground && following_)
        selectedBackground->Unsubscribe(framework::Listener<>::Bind(this, &UI_BackgroundItem::SetSelectState));
    // Cleared so that the next activation subscribes again.
    following_ = false;
    UI_VisualItem::Deactivated();
}

// Finishes without waiting for anything, since the preview is built in and only the address has to
// be stored.
engine::Routine UI_BackgroundItem::StartSetup(std::string a) {
    address = std::move(a);
    co_return;
}

// Ignores the index, because a background has a single preview.
std::string UI_BackgroundItem::GetSprite(int) {
    return backgroundsUnlockingManager ? backgroundsUnlockingManager->GetPreview(address) : std::string();
}

void UI_BackgroundItem::SetAddress(int index) {
    const auto& order = backgroundsUnlockingManager ? backgroundsUnlockingManager->BackgroundsOrder()
                                                    : std::vector<std::string>{};
    const int count = availableBackgrounds ? availableBackgrounds->Value() : 0;
    // The index counts from 1 and must fit both the variable and the order list. With five entries
    // and a count of 3, index 3 shows the third entry and index 4 empties the cell.
    const bool inside = index >= 1 && index <= count && static_cast<std::size_t>(index) <= order.size();
    if (inside) {
        if (address != order[static_cast<std::size_t>(index - 1)]) address.assign(order[static_cast<std::size_t>(index - 1)]);
    } else {
        address.clear();
    }
    if (engine::SceneObject* loading = loadingContent.Get()) loading->SetActive(false);
    ShowContent(!address.empty());
    setup_ = false;
    Activated();
    SetSelectState();
    // Fired last, so listeners such as the price view read the new address. An empty cell fires
    // this event too, but not the one below.
    framework::ActionExtensions::Fire(OnAddressChanged);
    if (!address.empty()) framework::ActionExtensions::Fire(OnAddressModified, address);
}

void UI_BackgroundItem::SetSelectState() {
    ui::UI_Toggle* t = toggle.Get();
    if (!t) return;
    engine::Image* frame = selectedImage.Get();
    // The frame's old state serves as the memory of the last selection: the content is scaled only
    // when the cell gains or loses it, so repeated calls do not restart the tween. The frame must
    // therefore be updated at the end.
    const bool frameOn = frame && frame->Enabled();
    engine::SceneObject* c = content.Get();
    if (selectedBackground && !address.empty() && address == selectedBackground->Value()) {
        if (!frameOn && c)
            engine::ScaleTo(ui::LocalScale(c), {kSelectedScale, kSelectedScale, 1.f}, kScaleDuration, c)
                .SetEase(engine::Ease::OutBack);
        t->isOn(true);
        if (engine::SceneObject* loading = loadingContent.Get()) loading->SetActive(false);
    } else {
        if (frameOn && c)
            engine::ScaleTo(ui::LocalScale(c), {kDeselectedScale, kDeselectedScale, 1.f}, kScaleDuration, c)
                .SetEase(engine::Ease::OutBack);
        t->isOn(false);
    }
    if (frame) frame->SetEnabled(t->isOn());
}

// Not a pure query: the last step may add the background to the owned list. The cheaper answers
// come first, and a background with no unlock row, or a cell with no manager, counts as owned.
bool UI_BackgroundItem::Owned() {
    if (!backgroundsUnlockingManager) return true;
    if (unlockedBackgrounds && UnlockTable::Owns(*unlockedBackgrounds, address)) return true;
    if (!FindUnlock(backgroundsUnlockingManager->BackgroundsUnlockData(), address)) return true;
    return CheckUnlocked();
}

void UI_BackgroundItem::OnActivateComplete() {
    if (address.empty()) return;
    const bool owned = Owned();
    if (engine::Image* image = targetImage.Get()) image->SetEnabled(owned);
    if (engine::SceneObject* o = unlockedContainer.Get()) o->SetActive(owned);
    if (engine::SceneObject* o = lockedContainer.Get()) o->SetActive(!owned);
}

bool UI_BackgroundItem::CheckUnlocked() {
    if (!backgroundsUnlockingManager || !unlockedBackgrounds || !levelsVariable) return false;
    const BackgroundUnlockInfo* info = FindUnlock(backgroundsUnlockingManager->BackgroundsUnlockData(), address);
    // The level has to be passed, not just reached: a free background of level 5 stays locked
    // while the variable is 5 and is added at 6.
    if (!info || info->level >= levelsVariable->Value() || info->coins != 0) return false;
    // Does not check for a duplicate here; Owned has already looked in the list before calling.
    unlockedBackgrounds->Add(address);
    return true;
}

// Writes its result through the reference, so the caller's variable must live until the routine
// ends. Choose keeps it in its own coroutine frame while it waits.
engine::Routine UI_BackgroundItem::CheckBackground(bool& loaded) {
    engine::Routine check = CheckDownload(address + "[1]", loaded);
    co_await std::move(check);
}

void UI_BackgroundItem::OnItemToggled(bool isOn) {
    // Turning on the cell that is already selected does nothing, so no download starts for it.
    if (address.empty() || !isOn || (selectedBackground && address == selectedBackground->Value())) return;
    if (popupDisplayed_) {
        // The cell is busy with an earlier choice, so the toggle's view is turned back off.
        SetToggleView(false);
        return;
    }
    // The flag and the queued address are set before the routine starts, because Choose takes its
    // address from the queue.
    popupDisplayed_ = true;
    downloadedAddresses_.push_back(address);
    if (UI_ItemLoadingProgress* bar = loadingProgress.Get()) bar->SetLoading(address, true);
    engine::RoutineScheduler::Main().Start(Choose());
}

engine::Routine UI_BackgroundItem::Choose() {
    // The cell may be destroyed during the download, so the handle is tested after the wait before
    // a member is touched.
    engine::Handle<UI_BackgroundItem> self(this);
    bool loaded = false;
    engine::Routine check = CheckBackground(loaded);
    co_await std::move(check);
    if (!self.Get() || downloadedAddresses_.empty()) co_return;
    // A copy, because pop_front destroys the queued string. The queue also keeps the address that
    // was chosen, even if the cell has been pointed elsewhere since.
    const std::string chosen = downloadedAddresses_.front();
    downloadedAddresses_.pop_front();
    if (UI_ItemLoadingProgress* bar = loadingProgress.Get()) bar->SetLoading(chosen, false);
    if (loaded) {
        if (selectedBackground) selectedBackground->SetValue(chosen);
        popupDisplayed_ = false;
        SetToggleView(true);
    } else {
        // On failure popupDisplayed_ stays set, and the cell refuses new choices until one of
        // these callbacks reaches RegisterPopupClosed. They hold the handle because the popup can
        // outlive the cell.
        if (onFailedToLoadBackground)
            onFailedToLoadBackground->Invoke([self] {
                if (UI_BackgroundItem* item = self.Get()) item->RegisterPopupClosed();
            });
        if (popupEvent)
            popupEvent->Invoke(kNoInternetTitle, kNoInternetMessage,
                               {ui::GenericPopupButton(kOk, [self] {
                                    if (UI_BackgroundItem* item = self.Get()) item->ClosePopup();
                                })});
        SetToggleView(false);
    }
    framework::ActionExtensions::Fire(OnLoadingCompleted, chosen);
}

// The popup's button comes here to raise the close event. The failure event's callback goes
// straight to RegisterPopupClosed, which only frees the cell and raises removeAddedActions.
void UI_BackgroundItem::ClosePopup() {
    if (closePopupEvent) closePopupEvent->Invoke();
    RegisterPopupClosed();
}

void UI_BackgroundItem::RegisterPopupClosed() {
    popupDisplayed_ = false;
    if (removeAddedActions) removeAddedActions->Invoke();
}

}  // namespace economy

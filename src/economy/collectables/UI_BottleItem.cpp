/*
 * Runs a skin cell through re-pointing, selection and ownership. SetAddress takes a skin from the
 * manager's order, refreshes the frame and tells the listening labels. SetSelectState follows the
 * selection variable while the cell is active, so changing that variable redraws the frame and
 * scales the previews. OnItemToggled turns a choice into a write to the variable, going through
 * DownloadAndChoose when the theme is not held. OnActivateComplete draws the owned or locked look,
 * and may itself add a free skin to the owned list through CheckUnlocked.
 */
#include "economy/collectables/UI_BottleItem.h"

#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/ThemesManager.h"
#include "economy/collectables/UnlockTable.h"
#include "engine/animation/TweenShortcuts.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "ui/views/GenericPopupButton.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_BottleItem);

namespace {
constexpr const char* kNoInternetTitle = "no_internet_title";
constexpr const char* kNoInternetMessage = "no_internet_message";
constexpr const char* kOk = "ok";

// The scale of a preview, for its tween. A raw pointer keeps each callable
// small enough to live inside its std::function, so the selected skin's
// tweens, started again whenever a scrolling row is re-pointed at or away
// from it, allocate nothing; the tween belongs to `o` and stops once it is
// gone, so the pointer is never used after that.
engine::TweenProperty<engine::Vec3> PreviewScale(engine::SceneObject* o) {
    return {[o] { return engine::Vec3{o->transform.scaleX, o->transform.scaleY, o->transform.scaleZ}; },
            [o](engine::Vec3 v) {
                o->transform.scaleX = v.x;
                o->transform.scaleY = v.y;
                o->transform.scaleZ = v.z;
            }};
}

// The skin's key: its address up to the first "[".
std::string_view Key(const std::string& address) {
    // Without a "[" find gives npos and the whole address is the key; "a[1]" gives "a". The view
    // points into `address`, so it must not outlive that string.
    return std::string_view(address).substr(0, address.find('['));
}
}  // namespace

std::string UI_BottleItem::SelectedBottleModel() const {
    return selectedBottleModel ? selectedBottleModel->Value() : std::string();
}

// An empty cell does not count as the selection, even when the selection variable is empty too.
bool UI_BottleItem::IsSelection() const { return !address.empty() && address == SelectedBottleModel(); }

void UI_BottleItem::Activated() {
    // SetAddress calls Activated again on a cell already following, so the flag keeps it to one
    // subscription.
    if (selectedBottleModel && !following_) {
        selectedBottleModel->Subscribe(framework::Listener<>::Bind(this, &UI_BottleItem::SetSelectState));
        following_ = true;
    }
    UI_VisualItem::Activated();
}

void UI_BottleItem::Deactivated() {
    if (selectedBottleModel && following_)
        selectedBottleModel->Unsubscribe(framework::Listener<>::Bind(this, &UI_BottleItem::SetSelectState));
    following_ = false;
    UI_VisualItem::Deactivated();
}

engine::Routine UI_BottleItem::StartSetup(std::string a) {
    address = std::move(a);
    co_return;
}

std::string UI_BottleItem::GetSprite(int index) {
    if (!bottleUnlockingManager) return {};
    return index == 0 ? bottleUnlockingManager->GetMarginPreview(address)
                      : bottleUnlockingManager->GetContentPreview(address);
}

void UI_BottleItem::SetAddress(int index) {
    const std::vector<std::string> none;
    const auto& order = bottleUnlockingManager ? bottleUnlockingManager->BottlesOrder() : none;
    const int count = bottleModelsAvailable ? bottleModelsAvailable->Value() : 0;
    // Indexes start at 1: index 1 shows order[0]. With 4 skins available, index 5 empties the
    // cell, as does an index beyond the order list.
    if (index >= 1 && index <= count && static_cast<std::size_t>(index) <= order.size()) {
        const std::string& next = order[static_cast<std::size_t>(index - 1)];
        if (address != next) address.assign(next);
    } else {
        address.clear();
    }
    ShowContent(!address.empty());
    setup_ = false;
    Activated();
    SetSelectState();
    // Fired last, because the price and level labels read the cell's new address in their
    // handlers.
    framework::ActionExtensions::Fire(OnAddressChanged);
}

void UI_BottleItem::ScaleImages(float scale) {
    // Stops the running tweens first, so that an old and a new one do not write the same scale
    // together.
    image1Tween_.Kill();
    image2Tween_.Kill();
    if (engine::Image* a = targetImage.Get())
        image1Tween_ = engine::ScaleTo(PreviewScale(a->Owner()), {scale, scale, 1.f}, kScaleDuration, a->Owner())
                           .SetEase(engine::Ease::OutBack);
    if (engine::Image* b = targetImage2.Get())
        image2Tween_ = engine::ScaleTo(PreviewScale(b->Owner()), {scale, scale, 1.f}, kScaleDuration, b->Owner())
                           .SetEase(engine::Ease::OutBack);
}

void UI_BottleItem::SetSelectState() {
    engine::Image* frame = selected.Get();
    ui::UI_Toggle* t = toggle.Get();
    if (!frame || !selectedBottleModel || !targetImage.Get() || !targetImage2.Get() || !t) return;
    if (IsSelection()) {
        ScaleImages(kSelectedScale);
        if (frame->sprite != selectedBottle) frame->sprite.assign(selectedBottle);
    } else {
        // An on toggle marks a cell that was showing the selection, so the others skip the shrink;
        // the state has to be read before isOn(false) below clears it.
        if (t->isOn()) ScaleImages(kDeselectedScale);
        const bool owned = unlockedBottleModels && UnlockTable::Owns(*unlockedBottleModels, address);
        const std::string& look = owned ? unlockedBottle : lockedBottle;
        if (frame->sprite != look) frame->sprite.assign(look);
    }
    // Raises OnItemToggled(false), which turns the selection's view back on.
    t->isOn(false);
}

void UI_BottleItem::OnActivateComplete() {
    if (address.empty()) return;
    const std::string key(Key(address));
    bool owned = true;
    if (bottleUnlockingManager) {
        // The order matters because CheckUnlocked writes to the owned list: it is reached when the
        // skin is not owned yet and has an unlock entry. A skin without an entry, or a cell
        // without a manager, counts as owned.
        owned = (unlockedBottleModels && UnlockTable::Owns(*unlockedBottleModels, key)) ||
                !FindUnlock(bottleUnlockingManager->BottlesUnlockData(), key) || CheckUnlocked();
    }
    if (engine::Image* margin = bottleMargin.Get()) margin->SetEnabled(owned);
    if (engine::SceneObject* o = unlockedContainer.Get()) o->SetActive(owned);
    if (engine::SceneObject* o = lockedContainer.Get()) o->SetActive(!owned);
    if (engine::Image* inside = bottleContent.Get()) {
        inside->color = owned ? kOwnedInside : kLockedInside;
        inside->Owner()->transform.rotationZ = owned ? kOwnedTilt : 0.f;
    }
}

bool UI_BottleItem::CheckUnlocked() {
    if (!bottleUnlockingManager || !unlockedBottleModels || !levelVariable) return false;
    const BottlesUnlockInfo* info = FindUnlock(bottleUnlockingManager->BottlesUnlockData(), address);
    // A free skin for level 5 is added at a level value of 6, not at 5; a skin with a price is
    // left for the lock button to sell.
    if (!info || info->level >= levelVariable->Value() || info->coins != 0) return false;
    unlockedBottleModels->Add(address);
    return true;
}

void UI_BottleItem::OnItemToggled(bool isOn) {
    if (address.empty()) return;
    if (!isOn || IsSelection()) {
        // Also reached when the selected skin is toggled off, which does not deselect it.
        if (IsSelection()) SetToggleView(true);
        return;
    }
    if (popupDisplayed_) {
        SetToggleView(false);
        return;
    }
    const int id = UnlockTable::GetIntId(address);
    if (themesManager && !themesManager->ThemeDownloaded(id)) {
        engine::RoutineScheduler::Main().Start(DownloadAndChoose(address, id));
        return;
    }
    if (selectedBottleModel) selectedBottleModel->SetValue(address);
}

engine::Routine UI_BottleItem::DownloadAndChoose(std::string chosen, int id) {
    // The cell can be re-pointed or destroyed during the download, so the routine holds its own
    // copy of the address and a handle, and takes the cell from the handle again after the wait.
    engine::Handle<UI_BottleItem> self(this);
    framework::ActionExtensions::Fire(OnLoadingProgressChanged, true, 0.f, chosen);
    // The flag is shared so that the callback can still write to it if the routine's frame is
    // gone.
    auto ok = std::make_shared<bool>(false);
    engine::Routine download = themesManager->DownloadTheme(
        id,
        [self, chosen](float p) {
            if (UI_BottleItem* item = self.Get())
                framework::ActionExtensions::Fire(item->OnLoadingProgressChanged, true, p, chosen);
        },
        [ok](bool done) { *ok = done; });
    co_await std::move(download);
    UI_BottleItem* item = self.Get();
    if (!item) co_return;
    framework::ActionExtensions::Fire(item->OnLoadingProgressChanged, false, 1.f, chosen);
    if (!*ok) {
        item->popupDisplayed_ = true;
        if (item->popupEvent)
            item->popupEvent->Invoke(kNoInternetTitle, kNoInternetMessage,
                                     {ui::GenericPopupButton(kOk, [self] {
                                         UI_BottleItem* cell = self.Get();
                                         if (!cell) return;
                                         if (cell->closePopupEvent) cell->closePopupEvent->Invoke();
                                         cell->popupDisplayed_ = false;
                                     })});
        item->SetToggleView(false);
        co_return;
    }
    // Writes the skin that was asked for, not the cell's present address, which scrolling may have
    // changed.
    if (item->selectedBottleModel) item->selectedBottleModel->SetValue(chosen);
}

}  // namespace economy

/*
 * Shows a cell's download progress and remembers it by address, so the bar can return when the
 * cell is pointed back at an item still loading. The cell's three events all end in
 * OnProgressChanged, which either saves and draws a value or hides the bar and drops the saved
 * one. SetLoading marks an item by its integer id, and progress for an unmarked item is not drawn,
 * so the mark has to be set before the first report.
 */
#include "economy/collectables/UI_ItemLoadingProgress.h"

#include <cmath>
#include <cstdio>

#include "economy/collectables/UI_VisualItem.h"
#include "economy/collectables/UnlockTable.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_ItemLoadingProgress);

void UI_ItemLoadingProgress::Awake() {
    // Ids 1 to the count have their entry from the start; later ids get one
    // when they are first marked.
    const int count = backgroundAvailable ? backgroundAvailable->Value() : 0;
    // Id 0 gets an entry as well, and emplace leaves a mark set before waking unchanged.
    for (int id = 0; id <= count; ++id) IsLoading.emplace(id, false);
    item_ = GetComponentInParent<UI_VisualItem>(true);
}

void UI_ItemLoadingProgress::OnEnable() {
    UI_VisualItem* item = item_.Get();
    if (!item || subscribed_) return;
    item->OnLoadingProgressChanged += framework::Listener<bool, float, std::string>::Bind(this, &UI_ItemLoadingProgress::OnProgressChanged);
    item->OnAddressModified += framework::Listener<std::string>::Bind(this, &UI_ItemLoadingProgress::HandleAddressChanged);
    item->OnLoadingCompleted += framework::Listener<std::string>::Bind(this, &UI_ItemLoadingProgress::HandleLoadingCompleted);
    subscribed_ = true;
}

void UI_ItemLoadingProgress::OnDisable() {
    UI_VisualItem* item = item_.Get();
    if (!item || !subscribed_) return;
    item->OnLoadingProgressChanged -= framework::Listener<bool, float, std::string>::Bind(this, &UI_ItemLoadingProgress::OnProgressChanged);
    item->OnAddressModified -= framework::Listener<std::string>::Bind(this, &UI_ItemLoadingProgress::HandleAddressChanged);
    item->OnLoadingCompleted -= framework::Listener<std::string>::Bind(this, &UI_ItemLoadingProgress::HandleLoadingCompleted);
    subscribed_ = false;
}

void UI_ItemLoadingProgress::SetLoading(const std::string& address, bool loading) {
    IsLoading[UnlockTable::GetIntId(address)] = loading;
}

bool UI_ItemLoadingProgress::Loading(const std::string& address) const {
    // Looks up without inserting; an id that was never marked counts as not loading.
    auto it = IsLoading.find(UnlockTable::GetIntId(address));
    return it != IsLoading.end() && it->second;
}

void UI_ItemLoadingProgress::OnProgressChanged(bool show, float progress, std::string address) {
    if (!show || !Loading(address)) {
        if (engine::SceneObject* c = content.Get()) c->SetActive(false);
        progresses_.erase(address);
        return;
    }
    progresses_[address] = progress;
    UI_VisualItem* item = item_.Get();
    // Progress for another address is stored above but not drawn; HandleAddressChanged draws it
    // once the cell points there.
    if (!item || item->address != address) return;
    if (engine::SceneObject* c = content.Get()) c->SetActive(true);
    if (engine::Image* fill = fillImage.Get()) fill->SetFillAmount(progress);
    if (engine::Text* text = progressText.Get()) {
        char buffer[16];
        // Rounds rather than truncates: 0.456 becomes 45.6 and shows 46%.
        std::snprintf(buffer, sizeof buffer, "%d%%", static_cast<int>(std::nearbyint(progress * 100.f)));
        text->text.assign(buffer);
    }
}

void UI_ItemLoadingProgress::HandleAddressChanged(std::string address) {
    auto it = progresses_.find(address);
    // The stored value is copied into the parameter, so the call may erase its entry.
    if (it != progresses_.end()) OnProgressChanged(true, it->second, std::move(address));
    else OnProgressChanged(false, 0.f, std::move(address));
}

void UI_ItemLoadingProgress::HandleLoadingCompleted(std::string address) { OnProgressChanged(false, 0.f, std::move(address)); }

}  // namespace economy

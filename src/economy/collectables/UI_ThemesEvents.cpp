/*
 * Compares the selected background and bottle model at closing with the values remembered at
 * opening, and reports the differences to the events manager. Enabling hooks OnOpen and OnClose to
 * the view's events, and disabling unhooks them. The cached selections link the two handlers, so
 * OnOpen has to run before OnClose for the comparison to describe one visit.
 */
#include "economy/collectables/UI_ThemesEvents.h"

#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleUnlockingManager.h"
#include "economy/collectables/UnlockTable.h"
#include "monetization/analytics/reporters/EventsManager.h"
#include "ui/views/UIBehaviour.h"

namespace economy {

VIALMIX_REGISTER_TYPE(UI_ThemesEvents);

namespace {
// The price in the table decides, not the act of buying: an item that costs coins counts as a
// purchase even when it was bought long ago and is merely chosen again. An address missing from
// the table counts as a progress unlock.
template <class Info>
const char* ThemeSet(const UnlockData<Info>& table, const std::string& address) {
    const Info* info = FindUnlock(table, address);
    return info && info->coins != 0 ? UI_ThemesEvents::kPurchase : UI_ThemesEvents::kProgressUnlock;
}
}  // namespace

void UI_ThemesEvents::Start() {
    if (isBackgroundSelection) isBackgroundSelection->SetValue(false);
}

void UI_ThemesEvents::OnEnable() {
    ui::UIBehaviour* view = uiBehaviour.Get();
    // The flag keeps a repeated enable from binding the handlers twice, which would double the
    // reports.
    if (!view || subscribed_) return;
    view->onOpen += framework::Listener<>::Bind(this, &UI_ThemesEvents::OnOpen);
    view->onClose += framework::Listener<>::Bind(this, &UI_ThemesEvents::OnClose);
    subscribed_ = true;
}

void UI_ThemesEvents::OnDisable() {
    ui::UIBehaviour* view = uiBehaviour.Get();
    if (!view || !subscribed_) return;
    view->onOpen -= framework::Listener<>::Bind(this, &UI_ThemesEvents::OnOpen);
    view->onClose -= framework::Listener<>::Bind(this, &UI_ThemesEvents::OnClose);
    subscribed_ = false;
}

void UI_ThemesEvents::OnOpen() {
    if (selectedBackground) cachedSelectedBackground_ = selectedBackground->Value();
    if (selectedBottleModel) cachedSelectedBottleModel_ = selectedBottleModel->Value();
}

void UI_ThemesEvents::OnClose() {
    if (!eventsManager) return;
    const int level = levelVariable ? levelVariable->Value() : 0;
    if (selectedBackground && selectedBackground->Value() != cachedSelectedBackground_) {
        const std::string& now = selectedBackground->Value();
        const char* set = backgroundsUnlockingManager ? ThemeSet(backgroundsUnlockingManager->BackgroundsUnlockData(), now)
                                                      : kProgressUnlock;
        // The report carries the number after the slash, so "Backgrounds/7" is sent as 7, and an
        // address without a decimal id as 0.
        eventsManager->BackgroundSet(level, UnlockTable::GetIntId(now), set);
    }
    if (selectedBottleModel && selectedBottleModel->Value() != cachedSelectedBottleModel_) {
        const std::string& now = selectedBottleModel->Value();
        const char* set =
            bottleUnlockingManager ? ThemeSet(bottleUnlockingManager->BottlesUnlockData(), now) : kProgressUnlock;
        eventsManager->BottleModelSet(level, UnlockTable::GetIntId(now), set);
    }
}

}  // namespace economy

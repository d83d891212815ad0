/*
 * Connects screen changes and banner loads to the banner handler's Show and Hide. Enable adds two
 * listeners: a state change goes straight to ToggleBanner, and a load goes through ShowIfPossible,
 * which puts the focused state to the same decision. Disable removes both.
 */
#include "monetization/ads/BannerManager.h"

#include <algorithm>

#include "framework/runtime/Log.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(BannerManager);

namespace {
// Only the addresses of these two count: they are the tags that tell this object's two listeners
// apart, so their equal values do not matter.
constexpr char kStateTag = 0;
constexpr char kLoadTag = 0;
bool Contains(const std::vector<ui::UIStateBase*>& states, const ui::UIStateBase* state) {
    return state && std::find(states.begin(), states.end(), state) != states.end();
}
}  // namespace

void BannerManager::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_adsSystem", adsSystem);
    v.Field("_uiSystem", uiSystem);
    v.Field("_activateStates", activateStates);
    v.Field("_ignoreStates", ignoreStates);
    v.Field("_canShowBanner", canShowBanner);
    v.Field("_maxBannerHeight", maxBannerHeight);
    v.Field("_canvasHeight", canvasHeight);
}

void BannerManager::Enable() {
    if (enabled_) return;
    enabled_ = true;
    if (uiSystem)
        uiSystem->onStateChanged += framework::Listener<ui::UIStateBase*, bool>::ForTarget(
            this, &kStateTag, [this](ui::UIStateBase* s, bool popup) { ToggleBanner(s, popup); });
    ZR_BannerAdsHandler* banner = Banner();
    // Without a handler only the state listener is in place; following loads later takes a Disable
    // and a new Enable.
    if (!banner) return;
    if (banner->Ads().empty()) framework::Log::Message(NO_UNITS_MESSAGE);
    banner->Subscribe(framework::Listener<>::ForTarget(this, &kLoadTag, [this] { ShowIfPossible(); }));
}

void BannerManager::Disable() {
    if (!enabled_) return;
    enabled_ = false;
    // The listener is found again by target and tag, so an empty function is enough to remove it.
    if (uiSystem)
        uiSystem->onStateChanged -=
            framework::Listener<ui::UIStateBase*, bool>::ForTarget(this, &kStateTag, [](ui::UIStateBase*, bool) {});
    if (ZR_BannerAdsHandler* banner = Banner())
        banner->Unsubscribe(framework::Listener<>::ForTarget(this, &kLoadTag, [] {}));
}

void BannerManager::ToggleBanner(ui::UIStateBase* newState, bool isPopup) {
    if (!canShowBanner || !canShowBanner->Value()) return;
    ZR_BannerAdsHandler* banner = Banner();
    if (!banner) return;
    const bool listed = Contains(activateStates, newState);
    const bool ignoredOverListed =
        isPopup && Contains(ignoreStates, newState) && uiSystem && Contains(activateStates, uiSystem->CurrentState());
    // A state in both lists is treated as listed, because this test comes first.
    if (listed || ignoredOverListed) {
        banner->Show(maxBannerHeight ? maxBannerHeight->Value() : 0.f, canvasHeight ? canvasHeight->Value() : 0.f);
    } else if (!Contains(ignoreStates, newState)) {
        // Reached by a state that is in neither list; a null state counts as one and hides the
        // banner too.
        banner->Hide();
    }
}

void BannerManager::ShowIfPossible() {
    if (!uiSystem) return;
    ToggleBanner(uiSystem->GetFocusedState(), uiSystem->IsFocusedStatePopup());
}

}  // namespace monetization

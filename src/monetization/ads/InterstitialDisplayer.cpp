/*
 * Decides at the start of a level whether an interstitial comes before play goes on. The
 * level-start event runs ShowAdsOnLevelStart, which looks for its position in the remote text and
 * either continues at once or hands the continuation to the interstitial manager.
 */
#include "monetization/ads/InterstitialDisplayer.h"

#include "monetization/ads/InterstitialManager.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(InterstitialDisplayer);

void InterstitialDisplayer::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_interstitialManager", interstitialManager);
    v.Field("_adsPositioning", adsPositioning);
    v.Field("_placement", placement);
    v.Field("_onLevelStart", onLevelStart);
}

void InterstitialDisplayer::OnLoaded() {
    if (onLevelStart)
        onLevelStart->Subscribe(framework::Listener<>::Bind(this, &InterstitialDisplayer::ShowAdsOnLevelStart));
}

bool InterstitialDisplayer::ContainsValue(std::string_view value) const {
    if (!adsPositioning) return false;
    // The local string keeps alive the characters that `rest` points into.
    const std::string text = adsPositioning->Value();
    std::string_view rest(text);
    while (true) {
        const auto comma = rest.find(',');
        // Without a further comma substr takes all that is left. For "a,start" the first pass
        // compares "a" and the second "start".
        if (rest.substr(0, comma) == value) return true;
        if (comma == std::string_view::npos) return false;
        rest.remove_prefix(comma + 1);
    }
}

void InterstitialDisplayer::Continue() {
    if (framework::EngineEventData* next = engineEventData.Get()) next->Execute();
}

void InterstitialDisplayer::ShowAdsOnLevelStart() {
    if (!ContainsValue(ADS_START) || !interstitialManager) {
        Continue();
        return;
    }
    const engine::Handle<InterstitialDisplayer> self(this);
    const auto goOn = [self] {
        if (InterstitialDisplayer* me = self.Get()) me->Continue();
    };
    // Show uses one callback or the other, so both carry the same continuation.
    interstitialManager->Show(placement, goOn, goOn);
}

}  // namespace monetization

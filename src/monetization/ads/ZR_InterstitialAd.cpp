/*
 * Loads and shows one full-screen unit through the mediation SDK, on top of the shared steps in
 * ZR_AdBase. Load may put one header bid in front of the SDK load. Show stores the caller's close
 * action, which the hidden or display-failed callback later runs, and the callbacks act only on
 * ids that Accepts lets through.
 */
#include "monetization/ads/ZR_InterstitialAd.h"

#include "framework/runtime/Log.h"
#include "monetization/ads/AdRevenueDataVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/HeaderBidding.h"

namespace monetization {

namespace {
constexpr platform::AdFormat kFormat = platform::AdFormat::Interstitial;
platform::AdMediation& Sdk() { return platform::AdMediation::Instance(); }
}  // namespace

bool ZR_InterstitialAd::loaded() const { return Sdk().IsReady(kFormat, UnitId()); }

void ZR_InterstitialAd::Initialize(const AdUnit& unit, AdsSystem* adSystem) {
    ZR_AdBase::Initialize(unit, adSystem);
    Sdk().AddListener(kFormat, Callbacks());
}

void ZR_InterstitialAd::Load() {
    if (BaseLoadChecksFailed()) return;
    BaseLoad();
    const ZamrockGameConfig_Ads* config = system ? system->config() : nullptr;
    if (!config || !config->useAmazon || firstLoaded) {
        Sdk().Load(kFormat, UnitId());
        return;
    }
    // Set before the answer, so a failed bid is not asked for again; the next Load goes straight
    // to the SDK.
    firstLoaded = true;
    // The request may outlive the ad, so the callback holds it weakly.
    const std::weak_ptr<ZR_AdBase> weak = weak_from_this();
    platform::HeaderBidding::Instance().RequestBid(
        config->amazonInterstitialSlot(), kBidWidth, kBidHeight, [weak](const platform::BidResult& bid) {
            const std::shared_ptr<ZR_AdBase> self = weak.lock();
            if (!self || !self->system) return;  // reset meanwhile: the load is not asked for
            Sdk().SetLocalExtraParameter(kFormat, self->UnitId(), bid.ok ? kBidResponseKey : kBidErrorKey,
                                         bid.ok ? bid.response : bid.error);
            Sdk().Load(kFormat, self->UnitId());
        });
}

bool ZR_InterstitialAd::Show(const std::string& placement, std::function<void()> onClose, bool asReward) {
    // Tested before anything is stored, so a refused show keeps the earlier state and does not run
    // onClose.
    if (!loaded()) return false;
    source = placement;
    LogAction("Show()");
    // Stored before the SDK call, since the callbacks of this show read these fields.
    _closeAction = std::move(onClose);
    _asReward = asReward;
    showing = true;
    Sdk().Show(kFormat, UnitId(), "");
    return true;
}

void ZR_InterstitialAd::OnAdHiddenEvent(const std::string& id, const platform::MediatedAdInfo&) {
    if (!Accepts(id)) return;
    showing = false;
    CloseSteps();
    // Emptied before it runs, so a close that calls Show again can store a new action without
    // losing it.
    if (std::function<void()> close = std::exchange(_closeAction, {})) close();
}

void ZR_InterstitialAd::OnAdDisplayFailedEvent(const std::string& id, const platform::MediatedAdInfo&) {
    if (!Accepts(id)) return;
    LogAction("OnAdDisplayFailed()");
    showing = false;
    CloseSteps();
    if (std::function<void()> close = std::exchange(_closeAction, {})) close();
}

void ZR_InterstitialAd::OnAdRevenuePaidEvent(const std::string& id, const platform::MediatedAdInfo& info) {
    if (!Accepts(id)) return;
    if (system->analyticsSystem)
        system->analyticsSystem->SendPaidEvent(ToAdInfo(info), source, guid, typeIdentifier(), _asReward);
    if (system->revenueData) system->revenueData->AddRevenue(RevenueType::Interstitial, info.revenue);
    // The price belonged to the ad just paid for and must not carry over to the next one.
    predictedCPM = exactCPM = -1.f;
}

}  // namespace monetization

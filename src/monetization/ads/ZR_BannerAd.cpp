/*
 * Drives one banner view in the mediation SDK and keeps the state the rotation reads: loaded,
 * showing, price and seconds on screen. Initialize must come first, since Load and the SDK
 * callbacks do nothing while system_ is null. OnLoaded zeroes the timer, sets the price, tells
 * listeners, then hides the view again unless the unit is showing. Show and Hide move the SDK
 * view, the timer and the showing flag together, then report to the handler, which reads that
 * flag.
 */
#include "monetization/ads/ZR_BannerAd.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdRevenueDataVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/ZR_BannerAdsHandler.h"
#include "monetization/ads/ZR_PlacementInfoManager.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/AdMediation.h"
#include "platform/HeaderBidding.h"

namespace monetization {

namespace {
AdInfo ToAdInfo(const platform::MediatedAdInfo& i) {
    AdInfo info;
    info.adUnitIdentifier = i.adUnitId;
    info.adFormat = i.format;
    info.networkName = i.networkName;
    info.networkPlacement = i.networkPlacement;
    info.placement = i.placement;
    info.creativeIdentifier = i.creativeId;
    info.revenue = i.revenue;
    info.waterfallName = i.waterfallName;
    return info;
}
// Sums the networks' answer times and converts them: 0.2 s and 0.35 s give 550 ms. An empty list
// gives 0.
double LatencyMs(const std::vector<platform::NetworkResponse>& responses) {
    double seconds = 0.0;
    for (const auto& r : responses) seconds += r.latencySeconds;
    return seconds * 1000.0;
}
}  // namespace

// Forgets banked time, so a unit uses it for its first show and Resume for later ones. Start(10),
// Pause(25), Resume(40) and TimePassed(45) give 15 + 5 = 20 seconds.
void ZR_BannerAd::VisibilityTimer::Start(double now) {
    started_ = running_ = true;
    since_ = now;
    banked_ = 0.0;
}
void ZR_BannerAd::VisibilityTimer::Pause(double now) {
    // A second Pause must not bank the same stretch twice; Hide also runs on units that are not on
    // screen.
    if (!running_) return;
    banked_ += now - since_;
    running_ = false;
}
void ZR_BannerAd::VisibilityTimer::Resume(double now) {
    if (running_) return;
    running_ = true;
    since_ = now;
}
// Leaves running_ alone: a visible unit counts on from zero, a hidden one stays at zero until
// Resume.
void ZR_BannerAd::VisibilityTimer::Reset(double now) {
    banked_ = 0.0;
    since_ = now;
}
double ZR_BannerAd::VisibilityTimer::TimePassed(double now) const { return banked_ + (running_ ? now - since_ : 0.0); }

ZR_BannerAd::ZR_BannerAd(AdUnit unit, ZR_BannerAdsHandler* handler) : unit_(std::move(unit)), handler_(handler) {}

double ZR_BannerAd::Now() { return engine::Engine::Current().GetTime().time; }

void ZR_BannerAd::Log(const std::string& action) const {
    framework::Log::Message(std::string("AdsSystem: [") + FORMAT + " ad] - unit: " + Id() + " -  - " + action);
}

void ZR_BannerAd::Initialize(AdsSystem* system) {
    system_ = system;
    const ZamrockGameConfig_Ads* config = system ? system->config() : nullptr;
    platform::AdMediation& sdk = platform::AdMediation::Instance();
    if (!config || !config->useAmazon) {
        CreateAtBottomCentre();
    } else {
        // The answer may come later, so the callback holds a copy of the id and no pointer to this
        // unit.
        const std::string id = Id();
        platform::HeaderBidding::Instance().RequestBid(
            config->amazonBannerSlot(), BID_WIDTH, BID_HEIGHT, [id](const platform::BidResult& bid) {
                platform::AdMediation& m = platform::AdMediation::Instance();
                // The extra is set before the banner is created. A failed bid still creates it, so
                // the unit can fill without one.
                if (bid.ok) m.SetLocalExtraParameter(platform::AdFormat::Banner, id, "amazon_ad_response", bid.response);
                else m.SetLocalExtraParameter(platform::AdFormat::Banner, id, "amazon_ad_error", bid.error);
                m.CreateBanner(id);
            });
    }
    // At once, not after the bid: the view must never show the SDK's default
    // backdrop, and the size is the adaptive one from the first creative on.
    sdk.SetBannerBackgroundColor(Id(), TRANSPARENT);
    sdk.SetExtraParameter(platform::AdFormat::Banner, Id(), "adaptive_banner", "true");
    Load();
}

void ZR_BannerAd::CreateAtBottomCentre() { platform::AdMediation::Instance().CreateBanner(Id()); }

void ZR_BannerAd::Load() {
    if (!system_ || loading || loaded) return;
    Log("Load()");
    loading = true;
}

void ZR_BannerAd::Show() {
    if (!loaded) return;
    const ZamrockGameConfig_Ads* config = system_ ? system_->config() : nullptr;
    if (config && config->bannerConditions.ConditionsViolated()) {
        Log("Show.ConditionsViolated()");
        return;
    }
    Log("Show()");
    platform::AdMediation::Instance().ShowBanner(Id());
    showing = true;
    // Resume keeps the banked seconds, so a unit taken off after 20 of 30 seconds needs only 10
    // more.
    if (timer_.Started()) timer_.Resume(Now());
    else timer_.Start(Now());
    if (handler_) handler_->NoteVisibility();
}

void ZR_BannerAd::Hide() {
    Log("Hide()");
    platform::AdMediation::Instance().HideBanner(Id());
    showing = false;
    timer_.Pause(Now());
    if (handler_) handler_->NoteVisibility();
}

// Hides first so that the handler hears the view go. With system_ cleared, later callbacks are
// ignored until Initialize runs again.
void ZR_BannerAd::Reset() {
    if (showing) Hide();
    system_ = nullptr;
    loading = loaded = isLoaded = HasPaid = false;
    predictedCPM = exactCPM = -1.f;
}

void ZR_BannerAd::OnLoaded(const platform::MediatedAdInfo& info) {
    if (info.adUnitId != Id() || !system_) return;
    // A new creative is owed its own full window, so the seconds and HasPaid start over even if
    // the unit is on screen.
    timer_.Reset(Now());
    HasPaid = false;
    loading = false;
    loaded = true;
    exactCPM = predictedCPM = -1.f;
    if (const ZR_PlacementInfoManager* floors = system_->placementInfo; floors && !info.responses.empty()) {
        // The last response's placement is looked up as the winner. A negative result means no
        // known floor, and the number of responses then picks the predicted one. Whichever price
        // is not set stays negative, so CPM() returns the other.
        exactCPM = floors->GetExactCpm(Id(), info.responses.back().placementId);
        if (exactCPM < 0.f) predictedCPM = floors->GetPredictedCpm(Id(), static_cast<int>(info.responses.size()));
    }
    // Revenue is for one impression, so 0.0012 becomes a CPM of 1.2. With no revenue either, CPM()
    // stays negative and the unit sorts behind priced ones.
    if (CPM() < 0.f && info.revenue > 0.0) predictedCPM = static_cast<float>(info.revenue * 1000.0);
    Log("OnAdLoadedEvent()");
    framework::ActionExtensions::Fire(OnAdLoaded);
    if (AnalyticsSystem* analytics = system_ ? system_->analyticsSystem : nullptr) {
        analytics->AdRequestEndEvent("", Id(), FORMAT, info.waterfallName, "loaded", 0, LatencyMs(info.responses),
                                     info.networkName, static_cast<int>(info.responses.size()), CPM(),
                                     exactCPM >= 0.f);
        if (!everLoaded_) analytics->AdFirstLoadEvent(FORMAT, 0.0, 0.0);
        if (unit_.is_high_cpm) analytics->AdLoaded_HighCPM(FORMAT, unit_.priority);
    }
    everLoaded_ = true;
    // The SDK shows a fresh creative by itself; only the chosen unit may be seen.
    if (!showing) Hide();
    isLoaded = true;
}

// Fires its event last, when loaded is already false, so a listener choosing a unit passes this
// one over. The view and the timer are left alone.
void ZR_BannerAd::OnLoadFailed(const std::string& unitId, const platform::MediationError& error) {
    if (unitId != Id() || !system_) return;
    loading = false;
    loaded = false;
    predictedCPM = exactCPM = -1.f;
    Log("OnAdLoadFailedEvent(" + std::to_string(error.code) + " " + error.message + ")");
    if (AnalyticsSystem* analytics = system_->analyticsSystem)
        analytics->AdRequestEndEvent("", Id(), FORMAT, "", "load_failed", 0, LatencyMs(error.responses), "", -1,
                                     -1.0, false);
    isLoaded = false;
    framework::ActionExtensions::Fire(OnAdLoadFailed);
}

// Reports the money but leaves HasPaid alone: the rotation sets that flag by time on screen, not
// by this callback.
void ZR_BannerAd::OnRevenuePaid(const platform::MediatedAdInfo& info) {
    if (info.adUnitId != Id() || !system_) return;
    std::ostringstream line;
    line << "AdsSystem: [" << FORMAT << " ad] - unit: " << Id() << " - " << info.networkName
         << " - OnAdRevenuePaidEvent(cpm=[predicted:" << CPM() << "-real:" << info.revenue * 1000.0 << "])";
    framework::Log::Message(line.str());
    if (AnalyticsSystem* analytics = system_->analyticsSystem)
        analytics->SendPaidEvent(ToAdInfo(info), info.networkName, "", FORMAT, false);
    if (system_->revenueData) system_->revenueData->AddRevenue(RevenueType::Banner, info.revenue);
}

void ZR_BannerAd::OnClicked(const platform::MediatedAdInfo& info) {
    if (info.adUnitId != Id() || !system_) return;
    Log("OnAdClickedEvent()");
    if (AnalyticsSystem* analytics = system_->analyticsSystem)
        analytics->OnAdsClicked(ToAdInfo(info), "", FORMAT, info.networkName);
}

// With an interval of 30, 20 visible seconds give 10 and 45 give -15, which the rotation takes as
// nothing left to wait. A missing interval variable counts as 0.
float ZR_BannerAd::TimeToPaymentWindowExcess() const {
    if (!system_) return 0.f;
    const int interval = system_->config_banner_shenanigans_interval ? system_->config_banner_shenanigans_interval->Value() : 0;
    return static_cast<float>(interval - timer_.TimePassed(Now()));
}

double ZR_BannerAd::VisibleSeconds() const { return timer_.TimePassed(Now()); }

}  // namespace monetization

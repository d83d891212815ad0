#pragma once
// Decides whether an interstitial is shown and which unit shows it. Every
// request goes through AttemptShow, whose rules run in a fixed order (not
// initialised; no-ads; a forced high-CPM impression that skips the next two;
// the configured conditions; the minimum time since the last ad; show the
// best loaded unit; else cross-promotion or a refusal), and every request
// ends in the caller's onClose exactly once: when the ad closes (or fails to
// display), or at once when nothing is shown.
//
// Refusals are reported about the first unit that is not high-CPM; with none
// there is no report. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/events/Listener.h"
#include "monetization/ads/ZR_InterstitialAd.h"
#include "monetization/ads/ZR_Timer.h"

namespace monetization {

class AdsSystem;

class ZR_InterstitialAdsHandler {
public:
    static constexpr const char* kLogPrefix = "[AdsSystem]: AttemptShow: ";
    static constexpr float kMinUnitPause = 1.f;
    static constexpr float kMaxUnitPause = 3.f;

    ZR_InterstitialAdsHandler() = default;
    ZR_InterstitialAdsHandler(const ZR_InterstitialAdsHandler&) = delete;
    ZR_InterstitialAdsHandler& operator=(const ZR_InterstitialAdsHandler&) = delete;
    ~ZR_InterstitialAdsHandler();

    // Takes the system, starts the last-show timer already past the minimum
    // time (so the first request is never too soon) and makes one ad object
    // per configured unit, 1 to 3 s apart.
    void Init(AdsSystem* adsSystem);
    void AttemptShow(const std::string& placement, std::function<void()> onClose, bool sendCanvasEvents = false,
                     float waitDuration = 0.f, std::function<void()> onAdWillBeShown = {});
    bool IsHighCPMLoaded() const;
    // The loaded unit of highest priority; the earlier listed on a tie.
    ZR_InterstitialAd* HighestPriorityLoadedAd() const;
    void MarkAdShown() { lastShowTimer.Start(); }
    void Subscribe(const framework::Listener<>& onLoaded);
    void Unsubscribe(const framework::Listener<>& onLoaded);
    void Reset();

    std::vector<std::shared_ptr<ZR_InterstitialAd>> ads;
    bool initialized = false;
    AdsSystem* _system = nullptr;
    ZR_Timer lastShowTimer;

private:
    engine::Routine CreateUnits(std::vector<AdUnit> units);
    // The first unit that is not high-CPM: whom refusals are reported about.
    ZR_InterstitialAd* ReportedAd() const;
    void Refuse(const std::string& placement, const std::string& status, const std::string& waterfall,
                const std::string& creative, const std::string& network);
    void ShowBest(ZR_InterstitialAd& ad, const std::string& placement, std::function<void()> onClose,
                  bool sendCanvasEvents, float waitDuration, std::function<void()> onAdWillBeShown);
    engine::RoutineHandle creation_;
};

}  // namespace monetization

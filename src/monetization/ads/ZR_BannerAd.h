#pragma once
// One banner unit. It is created once with the mediation SDK (at the bottom
// centre, after a 320 × 50 header bid when bidding is on), which then keeps
// it filled by itself: there is no load loop, Load only marks the unit as
// loading. Show and Hide drive the SDK's view and the visibility timer, which
// counts the seconds the unit's current creative has been on screen (paused
// while hidden, zeroed by each load), so the rotation can give every
// creative its full payment window.
//
// A unit's CPM is the floor of its winning placement when the floor table
// knows it, else the floor predicted from the waterfall depth, else the
// network's own estimate for the creative (revenue × 1000): the floor
// download is off in builds without a host, and the rotation must still
// tell units apart.

#include <algorithm>
#include <string>

#include "framework/events/Action.h"
#include "monetization/ads/AdInfo.h"
#include "monetization/ads/AdUnit.h"

namespace platform {
struct MediatedAdInfo;
struct MediationError;
}  // namespace platform

namespace monetization {

class AdsSystem;
class ZR_BannerAdsHandler;

class ZR_BannerAd {
public:
    static constexpr const char* FORMAT = "banner";
    static constexpr int BID_WIDTH = 320;
    static constexpr int BID_HEIGHT = 50;
    static constexpr const char* TRANSPARENT = "#00000000";

    // Seconds on screen, paused while hidden.
    class VisibilityTimer {
    public:
        void Start(double now);
        void Pause(double now);
        void Resume(double now);
        void Reset(double now);
        bool Started() const { return started_; }
        double TimePassed(double now) const;

    private:
        bool started_ = false;
        bool running_ = false;
        double since_ = 0.0;
        double banked_ = 0.0;
    };

    ZR_BannerAd(AdUnit unit, ZR_BannerAdsHandler* handler);

    // Creates the SDK banner (with its bid first when bidding is on), sets a
    // transparent background and the adaptive extra at once, then loads.
    void Initialize(AdsSystem* system);
    void Load();
    void Show();
    void Hide();
    void Reset();

    // The SDK's banner callbacks; each ignores another unit's.
    void OnLoaded(const platform::MediatedAdInfo& info);
    void OnLoadFailed(const std::string& unitId, const platform::MediationError& error);
    void OnRevenuePaid(const platform::MediatedAdInfo& info);
    void OnClicked(const platform::MediatedAdInfo& info);

    const AdUnit& Unit() const { return unit_; }
    const std::string& Id() const { return unit_.Id(); }
    float CPM() const { return std::max(predictedCPM, exactCPM); }
    // The configured window minus the seconds already visible; 0 without a system.
    float TimeToPaymentWindowExcess() const;
    double VisibleSeconds() const;

    bool HasPaid = false;
    bool isLoaded = false;
    bool loading = false;
    bool loaded = false;
    bool showing = false;
    float predictedCPM = -1.f;
    float exactCPM = -1.f;

    framework::Action<> OnAdLoaded;
    framework::Action<> OnAdLoadFailed;

private:
    void Log(const std::string& action) const;
    void CreateAtBottomCentre();
    static double Now();

    AdUnit unit_;
    ZR_BannerAdsHandler* handler_ = nullptr;
    AdsSystem* system_ = nullptr;
    VisibilityTimer timer_;
    bool everLoaded_ = false;
};

}  // namespace monetization

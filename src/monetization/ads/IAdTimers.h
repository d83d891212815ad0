#pragma once
// The ads handlers' last-show timers, as the analytics service reads them for
// "seconds_since_last_ad". The interstitial and rewarded handlers implement
// it; until they do, NoAdTimers answers 0 for both.

namespace monetization {

class IAdTimers {
public:
    virtual ~IAdTimers() = default;
    // Seconds on the interstitial handler's last-show timer.
    virtual float InterstitialSecondsSinceLastShow() const = 0;
    // Seconds on the rewarded handler's last-show timer.
    virtual float RewardedSecondsSinceLastShow() const = 0;
};

class NoAdTimers final : public IAdTimers {
public:
    float InterstitialSecondsSinceLastShow() const override { return 0.f; }
    float RewardedSecondsSinceLastShow() const override { return 0.f; }
};

}  // namespace monetization

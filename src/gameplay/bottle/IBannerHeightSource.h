#pragma once
// Where the bottle layout learns how tall the ad banner is. The ad service's
// banner handler implements it; gameplay never reaches the ad service itself.

#include "framework/events/Action.h"

namespace gameplay {

class IBannerHeightSource {
public:
    virtual ~IBannerHeightSource() = default;
    // The banner's height in the units of a canvas `canvasHeight` tall; 0 when
    // no banner is shown (no ads).
    virtual float GetBannerHeight(float canvasHeight) = 0;
    // Raised with true when a banner is shown, false when hidden; null when
    // the source never changes.
    virtual framework::Action<bool>* BannerVisibilityChanged() { return nullptr; }
};

}  // namespace gameplay

#pragma once
// The ad-mediation service's record of one ad, as its load, click and
// revenue callbacks hand it over.

#include <string>

namespace monetization {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0.0;  // US dollars
    std::string dspName;
    std::string waterfallName;
    std::string waterfallTestName;
};

}  // namespace monetization

#pragma once
// The configuration of an ad network the game does not use: an empty asset,
// kept so data naming it still loads.

#include "engine/core/Asset.h"

namespace monetization {

class NimbusAds : public engine::Asset {
    VIALMIX_TYPE(NimbusAds, engine::Asset)
};

}  // namespace monetization

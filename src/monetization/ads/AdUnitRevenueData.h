#pragma once
// A scene component of an earlier revenue display; it does nothing, and
// stays so scenes naming it still build.

#include "engine/core/Component.h"

namespace monetization {

class AdUnitRevenueData : public engine::Component {
    VIALMIX_TYPE(AdUnitRevenueData, engine::Component)
};

}  // namespace monetization

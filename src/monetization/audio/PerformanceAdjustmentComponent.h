#pragma once
// Switches its scene object off, when enabled, on devices rated at or below
// `_disableForQualityLevel` (the tier's level at most that one). Effects that
// a weak device should not draw carry it (bottle bubbles, the filled
// celebration's particles at VeryLow).

#include "engine/core/Component.h"
#include "monetization/audio/QualityLevel.h"

namespace monetization {

class PerformanceAdjustmentSystem;

class PerformanceAdjustmentComponent : public engine::Component {
    VIALMIX_TYPE(PerformanceAdjustmentComponent, engine::Component)
public:
    PerformanceAdjustmentSystem* performanceAdjustmentSystem = nullptr;
    QualityLevel disableForQualityLevel = QualityLevel::VeryLow;

protected:
    void OnEnable() override;
};

}  // namespace monetization

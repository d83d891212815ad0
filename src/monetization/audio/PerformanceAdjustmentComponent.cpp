/*
 * Switches the owning object off when its tier is at or above the system's stored level, which
 * stays 0 until SetQualityLevel has run.
 */
#include "monetization/audio/PerformanceAdjustmentComponent.h"

#include "engine/core/SceneObject.h"
#include "monetization/audio/PerformanceAdjustmentSystem.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(PerformanceAdjustmentComponent);

void PerformanceAdjustmentComponent::OnEnable() {
    if (!performanceAdjustmentSystem) return;
    // A tier of Medium (2) matches levels 0, 1 and 2; VeryLow (0) matches level 0 alone.
    if (static_cast<int>(disableForQualityLevel) >= performanceAdjustmentSystem->CurrentQualityLevel())
        Owner()->SetActive(false);
}

}  // namespace monetization

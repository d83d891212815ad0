#pragma once
// Switches the analytics client's collection on once the client's dependency
// check has finished, whatever it found. Sits in the loading scene.

#include "engine/core/Component.h"

namespace monetization {

class AnalyticsInitializer : public engine::Component {
    VIALMIX_TYPE(AnalyticsInitializer, engine::Component)
protected:
    void Start() override;
};

}  // namespace monetization

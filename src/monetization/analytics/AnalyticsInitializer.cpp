/*
 * Enables collection inside the check's callback, because the result may arrive after Start has
 * returned; the result itself is ignored.
 */
#include "monetization/analytics/AnalyticsInitializer.h"

#include "platform/AnalyticsClient.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AnalyticsInitializer);

void AnalyticsInitializer::Start() {
    platform::AnalyticsClient::Instance().CheckAndFixDependencies(
        [](bool) { platform::AnalyticsClient::Instance().SetCollectionEnabled(true); });
}

}  // namespace monetization

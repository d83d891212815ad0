/*
 * Maps the data names of the settings asset onto members and registers both types with the engine.
 * Most names land in the nested client configuration, so filling the asset fills that
 * configuration.
 */
#include "platform/AttributionSettings.h"

namespace platform {

VIALMIX_REGISTER_TYPE(AttributionSettings);
VIALMIX_REGISTER_TYPE(AttributionSdk);

void AttributionSettings::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("startManually", startManually);
    v.Field("appToken", sdk.appToken);
    v.Field("environment", sdk.environment);
    v.Field("logLevel", sdk.logLevel);
    v.Field("sendInBackground", sdk.sendInBackground);
    v.Field("eventBuffering", sdk.eventBuffering);
    v.Field("launchDeferredDeeplink", sdk.launchDeferredDeeplink);
    v.Field("defaultTracker", sdk.defaultTracker);
    v.Field("appSecret", sdk.appSecret);
    v.Field("startDelay", sdk.startDelay);
    v.Field("needsCost", sdk.needsCost);
    v.Field("preinstallTracking", sdk.preinstallTracking);
    v.Field("preinstallFilePath", sdk.preinstallFilePath);
    v.Field("readDeviceIds", sdk.readDeviceIds);
    v.Field("coppaCompliant", sdk.coppaCompliant);
    v.Field("playStoreKids", sdk.playStoreKids);
    // This switch and the URL strategy land on the asset's own members; the copies inside sdk keep
    // their defaults, true and empty, until other code sets them.
    v.Field("adNetworkHandling", adNetworkHandling);
    v.Field("urlStrategy", urlStrategy);
    v.Field("trackerName", sdk.standInTrackerName);
}

}  // namespace platform

#pragma once
// The attribution client's own settings, as its scene component carries them:
// whether the game starts the client itself (startManually) and everything
// that goes into the client's configuration. Kept as a data asset so the app
// secret is a setting, never a literal in code.
//
// Data: "startManually", "appToken", "environment" (0 sandbox, 1 production),
// "logLevel" (AttributionLogLevel as its number), "sendInBackground",
// "eventBuffering", "launchDeferredDeeplink", "defaultTracker", "appSecret",
// "startDelay", "needsCost", "preinstallTracking", "preinstallFilePath",
// "readDeviceIds", "coppaCompliant", "playStoreKids", "adNetworkHandling",
// "urlStrategy", "trackerName" (what the stand-in reports after start).

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "platform/AttributionClient.h"

namespace platform {

class AttributionSettings : public engine::Asset {
    VIALMIX_TYPE(AttributionSettings, engine::Asset)
public:
    AttributionSettings() = default;
    explicit AttributionSettings(std::string name) : Asset(std::move(name)) {}

    void Fields(engine::FieldVisitor& v) override;

    bool startManually = true;
    bool adNetworkHandling = true;
    std::string urlStrategy = "default";
    // Every other field, as the client takes it (urlStrategy and the
    // ad-network switch are the game's to choose).
    AttributionConfig sdk;
};

// The attribution client's scene component: where the game finds its settings.
class AttributionSdk : public engine::Component {
    VIALMIX_TYPE(AttributionSdk, engine::Component)
public:
    AttributionSettings* settings = nullptr;
};

}  // namespace platform

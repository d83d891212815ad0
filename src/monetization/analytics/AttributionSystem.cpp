/*
 * Brings the attribution client up with a configuration built from the scene component, then acts
 * on what the client reports back. Initialize starts the client, hooks the revenue record and
 * announces readiness, in that order; Reset takes the hook off again. The client later calls back
 * with an attribution, whose tracker name decides the pay-to-earn mark. GetConversionValue stands
 * apart from this flow and works from the revenue variables at the moment of the call.
 */
#include "monetization/analytics/AttributionSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/io/Culture.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "platform/AnalyticsClient.h"
#include "platform/AttributionSettings.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AttributionSystem);

namespace {
// Its address is what counts, not its value: it tags the listener so that a second
// RevenueListener() call can stand for the first one on removal.
char kRevenueTag = 0;

platform::AttributionSdk* FindSdkComponent() {
    for (engine::Scene* scene : engine::Engine::Current().Scenes().LoadedScenes())
        for (engine::SceneObject* root : scene->Roots())
            if (auto* sdk = root->GetComponentInChildren<platform::AttributionSdk>(true)) return sdk;
    return nullptr;
}
}  // namespace

void AttributionSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_countryVariable", countryVariable);
    v.Field("_adRevenueData", adRevenueData);
    v.Field("_iapRevenueData", iapRevenueData);
    v.Field("_isPayToEarnUser", isPayToEarnUser);
    v.Field("_payToEarnNetworks", payToEarnNetworks);
}

std::string AttributionSystem::UrlStrategy(const std::string& savedCountry, const std::string& componentStrategy) {
    // The invariant culture keeps the lower-casing independent of the device's language.
    const engine::Culture invariant = engine::Culture::Invariant();
    if (invariant.ToLower(savedCountry).empty()) return invariant.ToLower(componentStrategy);
    return COUNTRY_URL_STRATEGY;
}

framework::Listener<> AttributionSystem::RevenueListener() {
    return framework::Listener<>::ForTarget(this, &kRevenueTag, [this] { OnRevenueChanged(); });
}

void AttributionSystem::StartClient() {
    platform::AttributionSdk* sdk = FindSdkComponent();
    // Without a component, or with settings that do not ask for a manual start, no client is
    // started here.
    if (!sdk || !sdk->settings || !sdk->settings->startManually) return;
    const platform::AttributionSettings& settings = *sdk->settings;
    platform::AttributionConfig config = settings.sdk;
    config.allowSuppressLogLevel = config.logLevel == platform::AttributionLogLevel::Suppress;
    config.attributionChanged = [this](const std::optional<platform::Attribution>& a) { OnAttributionChanged(a); };
    // The setting can only switch the handling off; when it is true, the value copied from the
    // component's configuration stands.
    if (!settings.adNetworkHandling) config.adNetworkHandling = false;
    config.urlStrategy = UrlStrategy(countryVariable ? countryVariable->Value() : std::string(), settings.urlStrategy);
    auto& client = platform::AttributionClient::Instance();
    client.Start(std::move(config));
    client.TrackThirdPartySharing(true);
}

void AttributionSystem::Initialize() {
    Base::Initialize();
    StartClient();
    if (adRevenueData) {
        // Kept so that Reset can tell whether the variable still holds the record the listener
        // went on.
        subscribedRecord_ = &adRevenueData->Record();
        subscribedRecord_->OnRevenueChanged += RevenueListener();
    }
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void AttributionSystem::Reset() {
    Base::Reset();
    // The record the listener went on: a later load may have replaced the held one.
    if (subscribedRecord_ && adRevenueData && &adRevenueData->Record() == subscribedRecord_)
        subscribedRecord_->OnRevenueChanged -= RevenueListener();
    subscribedRecord_ = nullptr;
}

void AttributionSystem::OnAttributionChanged(const std::optional<platform::Attribution>& attribution) {
    const std::string tracker = attribution ? attribution->trackerName : std::string();
    framework::Log::Message(TRACKER_MESSAGE + tracker);
    if (!attribution || !payToEarnNetworks) return;
    const std::string lowered = engine::Culture::Invariant().ToLower(tracker);
    // The mark is only ever set here, never cleared. Stored "foonet" matches tracker "FooNet_EU",
    // since the name is lowered to "foonet_eu" first.
    for (const std::string& fragment : payToEarnNetworks->Value()) {
        // An empty fragment (a stray comma in remote data) would mark every player.
        if (fragment.empty() || lowered.find(fragment) == std::string::npos) continue;
        if (isPayToEarnUser) isPayToEarnUser->SetValue(true);
        platform::AnalyticsClient::Instance().SetUserProperty(PAY_TO_EARN_PROPERTY, "true");
    }
}

// Missing revenue variables count as 0. Below 0.5 the value is whole cents, so 0.25 gives 25; from
// there the first step whose limit lies above the sum decides: 0.75 gives 53, exactly 2 gives 57,
// and 20 or more gives 63.
int AttributionSystem::GetConversionValue() const {
    const float r = static_cast<float>((iapRevenueData ? iapRevenueData->Value() : 0.f) +
                                       (adRevenueData ? adRevenueData->TotalAdRevenue() : 0.0));
    if (r < 0.5f) return static_cast<int>(std::floor(r * 100.f));
    struct Step {
        float below;
        int value;
    };
    static constexpr Step kSteps[] = {{0.6f, 51}, {0.7f, 52}, {0.8f, 53}, {0.9f, 54}, {1.f, 55}, {2.f, 56},
                                      {3.f, 57},  {4.f, 58},  {5.f, 59},  {10.f, 60}, {15.f, 61}, {20.f, 62}};
    for (const Step& step : kSteps)
        if (r < step.below) return step.value;
    return 63;
}

}  // namespace monetization

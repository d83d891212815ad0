#pragma once
// Stand-in for the attribution service's client: install attribution, ad
// revenue and event tracking. Every call is kept in memory (tests read it
// back) and, once SetFile names a file, appended to it as one JSON line:
//   {"time":..,"call":"start"|"third_party_sharing"|"ad_revenue"|"event"|"attribution", ...}
// The app secret never reaches a record or a log: a start records only
// whether one was set.
//
// After Start the client reports the configuration's stand-in tracker name
// (an attribution with that name) to the attribution-changed callback; tests
// fire any attribution, or none, with FireAttribution. Callbacks run on the
// caller of Poll, which the frame loop calls once a frame on the main thread.
// Safe to call from any thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };

// The client's log levels; Suppress silences it.
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Assert, Suppress };

struct Attribution {
    std::string trackerName;
    std::string network;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Sandbox;
    bool allowSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::string defaultTracker;
    std::string appSecret;
    double startDelay = 0.0;
    bool needsCost = false;
    bool preinstallTracking = false;
    std::string preinstallFilePath;
    bool readDeviceIds = true;     // the platform reading switch
    bool coppaCompliant = false;   // child-directed
    bool playStoreKids = false;    // child-directed
    bool adNetworkHandling = true; // the platform's own ad-network attribution
    std::string urlStrategy;
    // Stand-in only: the tracker name it reports after start.
    std::string standInTrackerName = "Organic";
    std::function<void(const std::optional<Attribution>&)> attributionChanged;
};

struct AttributionAdRevenue {
    std::string source;  // who reported the revenue
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string placement;
};

class AttributionClient {
public:
    static constexpr const char* kFileName = "attribution.jsonl";
    // The source name of revenue reported by the ad-mediation service.
    static constexpr const char* kSourceMediation = "ad_mediation";

    static AttributionClient& Instance();

    AttributionClient();
    ~AttributionClient();
    AttributionClient(const AttributionClient&) = delete;
    AttributionClient& operator=(const AttributionClient&) = delete;

    void Start(AttributionConfig config);
    bool Started() const;
    void TrackThirdPartySharing(bool enabled);
    void TrackAdRevenue(const AttributionAdRevenue& revenue);
    void TrackEvent(const std::string& token);
    // The player's consent state, carried by every later file line as
    // "consent" ("unset" until the consent flow settles).
    void SetConsentState(std::string state);
    std::string ConsentState() const;
    // The advertising id; the stand-in has none.
    std::string GetAdid() const { return {}; }

    // Tests: an attribution (or none) reaches the callback at the next Poll.
    void FireAttribution(std::optional<Attribution> attribution);
    // Runs the callbacks queued since the last Poll, in order; returns how many.
    int Poll();

    // Starts appending JSON lines to `path`; an empty path stops. False, logged, when it cannot be opened.
    bool SetFile(const std::filesystem::path& path);

    // Every call recorded, oldest first, as the JSON lines carry them (without "time").
    std::vector<nlohmann::ordered_json> Records() const;
    // Forgets records, the start and queued callbacks; the file stays.
    void Clear();

private:
    void Record(nlohmann::ordered_json entry);

    struct Data;
    std::unique_ptr<Data> data_;
};

const char* AttributionLogLevelName(AttributionLogLevel level);
const char* AttributionEnvironmentName(AttributionEnvironment environment);

}  // namespace platform

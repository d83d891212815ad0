/*
 * Keeps a record of each attribution call as JSON, in memory and, once a file is open, as a line
 * in that file. Start and FireAttribution only queue attributions; Poll delivers them to the
 * callback given to Start. One lock guards all the state, and Record takes it itself, so the other
 * methods call Record without holding it.
 */
#include "platform/AttributionClient.h"

#include <mutex>

#include "engine/core/EngineLog.h"
#include "platform/JsonLinesFile.h"

namespace platform {

struct AttributionClient::Data {
    mutable std::mutex lock;
    std::vector<nlohmann::ordered_json> records;
    // Attributions waiting for Poll, in order. An empty optional is a real entry, delivered as "no
    // attribution", not a gap to skip.
    std::vector<std::optional<Attribution>> pending;
    std::function<void(const std::optional<Attribution>&)> callback;
    bool started = false;
    std::string consent = "unset";
    // Used only under `lock`, so lines from different threads do not mix. Appending happens on the
    // thread of the caller, with no writer in between.
    JsonLinesFile file;
};

const char* AttributionLogLevelName(AttributionLogLevel level) {
    switch (level) {
        case AttributionLogLevel::Verbose: return "verbose";
        case AttributionLogLevel::Debug: return "debug";
        case AttributionLogLevel::Info: return "info";
        case AttributionLogLevel::Warn: return "warn";
        case AttributionLogLevel::Error: return "error";
        case AttributionLogLevel::Assert: return "assert";
        case AttributionLogLevel::Suppress: return "suppress";
    }
    // Reached only by a value outside the enumeration, for instance one cast from a number.
    return "info";
}

const char* AttributionEnvironmentName(AttributionEnvironment environment) {
    // Every value other than Production is named "sandbox".
    return environment == AttributionEnvironment::Production ? "production" : "sandbox";
}

AttributionClient& AttributionClient::Instance() {
    static AttributionClient instance;
    return instance;
}

AttributionClient::AttributionClient() : data_(std::make_unique<Data>()) {}
AttributionClient::~AttributionClient() = default;

// Stores one entry, first in the file if there is one and then in memory. Entries recorded while
// no file is open are not written later when SetFile opens one.
void AttributionClient::Record(nlohmann::ordered_json entry) {
    std::lock_guard guard(data_->lock);
    if (data_->file.IsOpen()) {
        nlohmann::ordered_json line;
        line["time"] = JsonLinesFile::UtcNow();
        line["consent"] = data_->consent;
        // Time and consent are set first so that they lead the line, and the entry's fields
        // follow. They exist only in the file; the copy kept in memory is the bare entry, which is
        // moved away only after this merge.
        line.update(entry);
        data_->file.Append(line);
    }
    data_->records.push_back(std::move(entry));
}

// Records the settings, then installs the callback and queues a first attribution for the next
// Poll. A second Start replaces the callback and queues another one.
void AttributionClient::Start(AttributionConfig config) {
    nlohmann::ordered_json entry;
    entry["call"] = "start";
    entry["app_token"] = config.appToken;
    entry["environment"] = AttributionEnvironmentName(config.environment);
    entry["allow_suppress_log_level"] = config.allowSuppressLogLevel;
    entry["log_level"] = AttributionLogLevelName(config.logLevel);
    entry["send_in_background"] = config.sendInBackground;
    entry["event_buffering"] = config.eventBuffering;
    entry["launch_deferred_deeplink"] = config.launchDeferredDeeplink;
    entry["default_tracker"] = config.defaultTracker;
    // Only whether a secret is set is recorded, so its text reaches neither the file nor
    // Records().
    entry["app_secret_set"] = !config.appSecret.empty();
    entry["start_delay"] = config.startDelay;
    entry["needs_cost"] = config.needsCost;
    entry["preinstall_tracking"] = config.preinstallTracking;
    entry["preinstall_file_path"] = config.preinstallFilePath;
    entry["read_device_ids"] = config.readDeviceIds;
    entry["coppa_compliant"] = config.coppaCompliant;
    entry["play_store_kids"] = config.playStoreKids;
    entry["ad_network_handling"] = config.adNetworkHandling;
    entry["url_strategy"] = config.urlStrategy;
    Record(std::move(entry));
    // Locked only after Record has returned, since Record takes the same mutex and would deadlock.
    // Callback and attribution are then set under one lock, so Poll cannot see the attribution
    // without its callback.
    std::lock_guard guard(data_->lock);
    data_->started = true;
    data_->callback = std::move(config.attributionChanged);
    data_->pending.push_back(Attribution{config.standInTrackerName, {}});
}

void AttributionClient::SetConsentState(std::string state) {
    std::lock_guard guard(data_->lock);
    // Affects file lines written from now on; earlier lines keep the state they were written with.
    data_->consent = std::move(state);
}

std::string AttributionClient::ConsentState() const {
    std::lock_guard guard(data_->lock);
    return data_->consent;
}

bool AttributionClient::Started() const {
    std::lock_guard guard(data_->lock);
    return data_->started;
}

void AttributionClient::TrackThirdPartySharing(bool enabled) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    Record({{"call", "third_party_sharing"}, {"enabled", enabled}});
}

void AttributionClient::TrackAdRevenue(const AttributionAdRevenue& r) {
    Record({{"call", "ad_revenue"},
            {"source", r.source},
            {"revenue", r.revenue},
            {"currency", r.currency},
            {"network", r.network},
            {"placement", r.placement}});
}

void AttributionClient::TrackEvent(const std::string& token) { Record({{"call", "event"}, {"token", token}}); }

void AttributionClient::FireAttribution(std::optional<Attribution> attribution) {
    std::lock_guard guard(data_->lock);
    data_->pending.push_back(std::move(attribution));
}

// Delivers what was queued before the call and returns how many. Start followed by one
// FireAttribution gives two deliveries and a result of 2.
int AttributionClient::Poll() {
    std::vector<std::optional<Attribution>> ready;
    std::function<void(const std::optional<Attribution>&)> callback;
    {
        std::lock_guard guard(data_->lock);
        // Queue and callback are taken under the lock but used without it, because both Record and
        // a callback that calls the client need to lock again. An attribution fired from inside
        // the callback waits for the next Poll.
        ready.swap(data_->pending);
        callback = data_->callback;
    }
    for (const auto& attribution : ready) {
        nlohmann::ordered_json entry{{"call", "attribution"}};
        // A missing attribution is recorded as a null tracker name, which keeps it apart from an
        // empty name.
        entry["tracker_name"] = attribution ? nlohmann::ordered_json(attribution->trackerName) : nullptr;
        Record(std::move(entry));
        // Recorded before the callback runs, so entries the callback adds come after their cause.
        // With no callback set, the attribution is still recorded and used up.
        if (callback) callback(attribution);
    }
    return static_cast<int>(ready.size());
}

bool AttributionClient::SetFile(const std::filesystem::path& path) {
    bool opened = false;
    {
        std::lock_guard guard(data_->lock);
        opened = data_->file.Open(path);
    }
    // Logged after the lock is released, so a log handler that calls this client does not
    // deadlock.
    if (!opened) engine::LogError("Cannot open attribution file " + path.string());
    return opened;
}

std::vector<nlohmann::ordered_json> AttributionClient::Records() const {
    std::lock_guard guard(data_->lock);
    return data_->records;
}

void AttributionClient::Clear() {
    std::lock_guard guard(data_->lock);
    data_->records.clear();
    // Attributions not yet delivered are dropped along with the callback. The consent state and
    // the open file stay as they are.
    data_->pending.clear();
    data_->callback = nullptr;
    data_->started = false;
}

}  // namespace platform

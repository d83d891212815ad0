#pragma once
// Stand-in for the analytics service client. It keeps every event and user
// property it is given in memory (tests read them back) and, once SetFile
// names a file, appends them to it as JSON lines:
//   {"time":..,"type":"event","name":..,"params":{..}}
//   {"time":..,"type":"user_property","name":..,"value":"text"|null}
// Each file line also carries "consent": the player's consent state when the
// line was logged ("unset" until the consent flow settles, then "granted" or
// "not_required"), so what went out before consent can be told apart.
// While collection is disabled, events are still recorded in memory (marked
// not collected) but nothing is written to the file. Collection starts enabled.
// The file is rotated at a size limit, one older file kept (JsonLinesFile).
//
// Lines are written by a writer thread of the client's own, in the order they
// were logged, so a call never waits on the disk; Flush() waits until every
// line handed over is in the file, and the frame loop calls it at the start
// of each frame, so what a frame logged is written before the next frame
// saves anything. Safe to call from any thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<long long, double, std::string, bool>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    std::string name;
    AnalyticsParams params;  // in the order given
    bool collected = true;   // collection was enabled when it was logged
};

class AnalyticsClient {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // The client's standard parameter names.
    static constexpr const char* kParamAdFormat = "ad_format";
    static constexpr const char* kParamValue = "value";
    static constexpr const char* kParamCreativeName = "ad_creative_name";
    static constexpr const char* kParamCurrency = "currency";
    static constexpr std::size_t kMemoryLimit = 10000;  // newest events kept in memory

    static AnalyticsClient& Instance();

    AnalyticsClient();
    ~AnalyticsClient();
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    void LogEvent(std::string name, AnalyticsParams params = {});
    // A value sets the property; nullopt clears it.
    void SetUserProperty(std::string name, std::optional<std::string> value);

    void SetCollectionEnabled(bool enabled);
    void SetConsentState(std::string state);
    std::string ConsentState() const;
    bool CollectionEnabled() const;

    // The client's dependency check. The stand-in always succeeds; `done`
    // runs, on the caller of Poll, at the next Poll().
    void CheckAndFixDependencies(std::function<void(bool ok)> done);
    // Runs completions queued since the last Poll, in order; returns how many.
    // The frame loop calls it once per frame on the main thread.
    int Poll();

    // Starts appending JSON lines to `path` (parent folders created); an empty
    // path stops. Returns false, logged, when the file cannot be opened.
    bool SetFile(const std::filesystem::path& path);
    // Waits until every line logged so far is in the file.
    void Flush();

    std::vector<AnalyticsEvent> Events() const;
    std::map<std::string, std::string> UserProperties() const;
    std::optional<std::string> UserProperty(const std::string& name) const;
    // Forgets recorded events and user properties; collection state and file stay.
    void Clear();

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace platform

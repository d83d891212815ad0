#pragma once
// Stand-in for the remote-configuration service client. The "server" is a
// local JSON document: an object whose members are the remote keys. A string
// member gives its characters; a number, boolean, object or array gives its
// compact JSON text; null counts as absent.
//
// Which document a fetch reads, first match wins:
//   1. the file set with SetDocumentPath (a setting, e.g. from the command line);
//   2. "remote_config.json" in the data folder, when it exists;
//   3. the default document, assets/remote_config.json of the source tree
//      unless SetDefaultDocumentPath moved it.
//
// Fetch and activation complete asynchronously in spirit: the work is done at
// the call, but completion callbacks run at the next Poll(), which the frame
// loop calls once per frame on the main thread, so callers always see their
// callback after the call has returned. Values are those of the last
// activation; fetched values are invisible until activated.
// Every fetch and activation is recorded for tests. Thread-safe.
//
// Test switches: an activation that reports false whatever was fetched, or
// that throws at the call; completions held back from Poll() until the test
// releases them (a slow server).

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class RemoteConfigClient {
public:
    static constexpr const char* kDataFolderFileName = "remote_config.json";

    static RemoteConfigClient& Instance();

    RemoteConfigClient();
    ~RemoteConfigClient();
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

    void SetDefaultDocumentPath(std::filesystem::path path);
    // Empty clears the setting.
    void SetDocumentPath(std::filesystem::path path);
    // The document the next fetch would read.
    std::filesystem::path ResolveDocumentPath() const;

    // Reads the document now. `done(true)` when it was read as a JSON object;
    // `done(false)` otherwise, with the reason in LastError(). The stand-in
    // has no cache, so every fetch reads the document whatever the expiration.
    void Fetch(std::function<void(bool ok)> done, std::chrono::seconds cacheExpiration = std::chrono::seconds(0));
    // Makes the last fetched values current. True when there were fetched
    // values not yet activated; false when nothing new was activated.
    bool Activate();
    // The same, with the result delivered at the next Poll().
    void ActivateAsync(std::function<void(bool activated)> done);
    // Runs the queued completions in order; returns how many ran.
    int Poll();

    // Text of the key's current value; "" when absent.
    std::string GetValue(std::string_view key) const;
    // Other forms of the same text; 0 / false / 0.0 when absent or not of that form.
    // True texts: "1", "true", "t", "yes", "y", "on" (any case).
    std::int64_t GetInt64(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    double GetDouble(std::string_view key) const;

    // Reads `path` now and activates it at once (no callback), for tools and
    // tests. Returns false, with LastError(), and keeps the current values,
    // when it cannot be read as a JSON object.
    bool LoadDocument(const std::filesystem::path& path);
    // Replaces the current values outright.
    void SetValuesForTest(std::map<std::string, std::string> values);
    // The next fetch fails with this message, whatever the document.
    void FailNextFetchForTest(std::string message);

    enum class Activation { Normal, ReportsFalse, Throws };
    // How activations behave from now on; Throws raises std::runtime_error
    // with kActivationThrowMessage at the call.
    void SetActivationForTest(Activation activation);
    static constexpr const char* kActivationThrowMessage = "activation failed in the remote-config client";
    // While held, Poll() runs nothing; ReleaseHeldForTest() lets the next
    // Poll() run what was held, in order.
    void HoldCompletionsForTest();
    void ReleaseHeldForTest();

    std::string LastError() const;
    // "Fetch(<seconds>)", "Activate" in call order.
    std::vector<std::string> Calls() const;
    // Back to the first state: no values, no settings, no queued callbacks.
    void ResetForTest();

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace platform

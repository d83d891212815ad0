/*
 * Serves configuration values as text from a local JSON document, in two steps: Fetch reads the
 * document into a waiting set, and Activate makes that set the one the getters see. The work is
 * done at the call, but completion callbacks are queued and run when Poll is called. All state
 * sits in Data behind one mutex, which the public methods take directly or through GetValue.
 * LoadDocument and SetValuesForTest skip the waiting set and replace the active values at once.
 */
#include "platform/RemoteConfigClient.h"

#include "engine/io/Json.h"
#include "engine/io/Paths.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

std::filesystem::path BuiltInDefault() {
    return std::filesystem::path(VIALMIX_SOURCE_DIR) / "assets" / "remote_config.json";
}

// Reads a document into values, or gives the reason it cannot.
std::optional<Values> ReadDocument(const std::filesystem::path& path, std::string& error) {
    const engine::Json::Result result = engine::Json::ReadFile(path);
    if (!result.ok) {
        error = result.error;
        return std::nullopt;
    }
    if (!result.value.is_object()) {
        error = path.string() + ": the document is not a JSON object";
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : result.value.items()) {
        // A null key is dropped, so it reads as if the document did not name it.
        if (value.is_null()) continue;
        // Strings are stored without quotes and other values as their JSON text, so the number 5
        // and the string "5" both reach GetInt64 as 5.
        values[key] = value.is_string() ? value.get<std::string>() : engine::Json::Dump(value);
    }
    return values;
}

}  // namespace

// The member functions here do not lock: the caller must already hold `lock`. The mutex is not
// recursive, so taking it again inside them would hang.
struct RemoteConfigClient::Data {
    mutable std::mutex lock;
    std::filesystem::path defaultPath = BuiltInDefault();
    std::filesystem::path settingPath;
    Values active;
    std::optional<Values> fetched;  // fetched and not yet activated
    std::optional<std::string> failNext;
    std::string lastError;
    std::vector<std::string> calls;
    std::vector<std::function<void()>> pending;
    RemoteConfigClient::Activation activation = RemoteConfigClient::Activation::Normal;
    bool holding = false;

    std::filesystem::path Resolve() const {
        // A path set through SetDocumentPath wins even if no such file exists, in which case the
        // fetch fails. The data folder's file is used only when it is there, and the default comes
        // last.
        if (!settingPath.empty()) return settingPath;
        std::error_code ec;
        const auto inData = engine::Paths::DataFolder() / kDataFolderFileName;
        if (std::filesystem::exists(inData, ec)) return inData;
        return defaultPath;
    }

    bool ActivateLocked() {
        calls.emplace_back("Activate");
        // Throwing or reporting false leaves `fetched` in place, so a later normal activation can
        // still apply it.
        if (activation == RemoteConfigClient::Activation::Throws) throw std::runtime_error(kActivationThrowMessage);
        if (activation == RemoteConfigClient::Activation::ReportsFalse) return false;
        // Nothing new to apply counts as false: after one fetch, the first Activate returns true
        // and a second returns false, with the active values unchanged.
        if (!fetched) return false;
        // The set is replaced whole, not merged, so a key missing from the new document is gone
        // afterwards.
        active = std::move(*fetched);
        fetched.reset();
        return true;
    }

    std::optional<std::string> Find(std::string_view key) const {
        // The map's transparent comparator lets a string_view be looked up without building a
        // string.
        const auto found = active.find(key);
        if (found == active.end()) return std::nullopt;
        return found->second;
    }
};

RemoteConfigClient& RemoteConfigClient::Instance() {
    static RemoteConfigClient instance;
    return instance;
}

// Constructor and destructor are defined after Data because make_unique and the unique_ptr's
// deletion need the complete type.
RemoteConfigClient::RemoteConfigClient() : data_(std::make_unique<Data>()) {}
RemoteConfigClient::~RemoteConfigClient() = default;

void RemoteConfigClient::SetDefaultDocumentPath(std::filesystem::path path) {
    std::lock_guard guard(data_->lock);
    data_->defaultPath = path.empty() ? BuiltInDefault() : std::move(path);
}

void RemoteConfigClient::SetDocumentPath(std::filesystem::path path) {
    std::lock_guard guard(data_->lock);
    data_->settingPath = std::move(path);
}

std::filesystem::path RemoteConfigClient::ResolveDocumentPath() const {
    std::lock_guard guard(data_->lock);
    return data_->Resolve();
}

// The document is read during this call, under the lock; just the callback waits for Poll. The
// expiration is written to the call list and has no other effect, so each call reads again.
void RemoteConfigClient::Fetch(std::function<void(bool ok)> done, std::chrono::seconds cacheExpiration) {
    std::lock_guard guard(data_->lock);
    Data& d = *data_;
    d.calls.push_back("Fetch(" + std::to_string(cacheExpiration.count()) + ")");
    bool ok = false;
    // A planned failure is used up by one fetch and the document is not read. Neither kind of
    // failure touches a set fetched earlier.
    if (d.failNext) {
        d.lastError = std::move(*d.failNext);
        d.failNext.reset();
    } else if (auto values = ReadDocument(d.Resolve(), d.lastError)) {
        d.fetched = std::move(values);
        d.lastError.clear();
        ok = true;
    }
    // The result is captured by value, so the callback reports this fetch even if others follow
    // before Poll.
    d.pending.push_back([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

bool RemoteConfigClient::Activate() {
    std::lock_guard guard(data_->lock);
    return data_->ActivateLocked();
}

void RemoteConfigClient::ActivateAsync(std::function<void(bool activated)> done) {
    std::lock_guard guard(data_->lock);
    // If this throws, `done` is not queued and the exception goes straight to the caller.
    const bool activated = data_->ActivateLocked();
    data_->pending.push_back([done = std::move(done), activated] {
        if (done) done(activated);
    });
}

int RemoteConfigClient::Poll() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard guard(data_->lock);
        if (data_->holding) return 0;
        // The queue is taken under the lock but run after it is released, so a callback may call
        // the client again. Whatever it queues waits for the next Poll.
        ready.swap(data_->pending);
    }
    for (auto& run : ready) run();
    return static_cast<int>(ready.size());
}

// An absent key and an empty value look the same to the caller.
std::string RemoteConfigClient::GetValue(std::string_view key) const {
    std::lock_guard guard(data_->lock);
    return data_->Find(key).value_or("");
}

std::int64_t RemoteConfigClient::GetInt64(std::string_view key) const {
    const std::string text = GetValue(key);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "42" gives 42, while "42 ", "4.5" and "+42" give
    // 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

bool RemoteConfigClient::GetBool(std::string_view key) const {
    std::string text = GetValue(key);
    // Lowers ASCII letters without regard to the locale, so "TRUE" and "Yes" count as true. Text
    // outside the list below, such as "2", is false.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text == "1" || text == "true" || text == "t" || text == "yes" || text == "y" || text == "on";
}

double RemoteConfigClient::GetDouble(std::string_view key) const {
    const std::string text = GetValue(key);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The same whole-text rule as in GetInt64: "0.25" gives 0.25 and "0.25s" gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0.0;
}

bool RemoteConfigClient::LoadDocument(const std::filesystem::path& path) {
    std::lock_guard guard(data_->lock);
    // On failure the reason lands in lastError and the active values stay. A set fetched earlier
    // is not dropped on success, so a later Activate can replace what was loaded here.
    auto values = ReadDocument(path, data_->lastError);
    if (!values) return false;
    data_->lastError.clear();
    data_->active = std::move(*values);
    return true;
}

void RemoteConfigClient::SetValuesForTest(std::map<std::string, std::string> values) {
    std::lock_guard guard(data_->lock);
    data_->active = Values(values.begin(), values.end());
}

void RemoteConfigClient::FailNextFetchForTest(std::string message) {
    std::lock_guard guard(data_->lock);
    // Stays set until the next Fetch; LoadDocument does not look at it.
    data_->failNext = std::move(message);
}

void RemoteConfigClient::SetActivationForTest(Activation activation) {
    std::lock_guard guard(data_->lock);
    data_->activation = activation;
}

void RemoteConfigClient::HoldCompletionsForTest() {
    std::lock_guard guard(data_->lock);
    data_->holding = true;
}

void RemoteConfigClient::ReleaseHeldForTest() {
    std::lock_guard guard(data_->lock);
    // Runs nothing itself: the held callbacks go out at the next Poll, in the order they were
    // queued.
    data_->holding = false;
}

std::string RemoteConfigClient::LastError() const {
    std::lock_guard guard(data_->lock);
    return data_->lastError;
}

std::vector<std::string> RemoteConfigClient::Calls() const {
    // Returns a copy made under the lock. Activate and ActivateAsync both appear as "Activate",
    // and a fetch with 3600 seconds as "Fetch(3600)".
    std::lock_guard guard(data_->lock);
    return data_->calls;
}

void RemoteConfigClient::ResetForTest() {
    std::lock_guard guard(data_->lock);
    Data& d = *data_;
    d.defaultPath = BuiltInDefault();
    d.settingPath.clear();
    d.active.clear();
    d.fetched.reset();
    d.failNext.reset();
    d.lastError.clear();
    d.calls.clear();
    // Queued callbacks are dropped without being run, so a caller still waiting for one will not
    // hear back.
    d.pending.clear();
    d.activation = Activation::Normal;
    d.holding = false;
}

}  // namespace platform

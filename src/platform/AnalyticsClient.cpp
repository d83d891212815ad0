#include "platform/AnalyticsClient.h"

#include "engine/core/EngineLog.h"
#include "platform/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>

namespace platform {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace

struct AnalyticsClient::Data {
    mutable std::mutex lock;
    std::deque<AnalyticsEvent> events;
    std::map<std::string, std::string> properties;
    std::vector<std::function<void(bool)>> pending;
    bool collection = true;
    JsonLinesFile file;
};

AnalyticsClient& AnalyticsClient::Instance() {
    static AnalyticsClient instance;
    return instance;
}

AnalyticsClient::AnalyticsClient() : data_(std::make_unique<Data>()) {}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::LogEvent(std::string name, AnalyticsParams params) {
    std::lock_guard guard(data_->lock);
    if (data_->collection && data_->file.IsOpen()) {
        nlohmann::ordered_json entry;
        entry["time"] = JsonLinesFile::UtcNow();
        entry["type"] = "event";
        entry["name"] = name;
        entry["params"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : params) entry["params"][key] = ToJson(value);
        data_->file.Append(entry);
    }
    data_->events.push_back({std::move(name), std::move(params), data_->collection});
    while (data_->events.size() > kMemoryLimit) data_->events.pop_front();
}

void AnalyticsClient::SetUserProperty(std::string name, std::optional<std::string> value) {
    std::lock_guard guard(data_->lock);
    if (data_->collection && data_->file.IsOpen()) {
        nlohmann::ordered_json entry;
        entry["time"] = JsonLinesFile::UtcNow();
        entry["type"] = "user_property";
        entry["name"] = name;
        entry["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
        data_->file.Append(entry);
    }
    if (value)
        data_->properties[std::move(name)] = std::move(*value);
    else
        data_->properties.erase(name);
}

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
    std::lock_guard guard(data_->lock);
    data_->collection = enabled;
}

bool AnalyticsClient::CollectionEnabled() const {
    std::lock_guard guard(data_->lock);
    return data_->collection;
}

void AnalyticsClient::CheckAndFixDependencies(std::function<void(bool ok)> done) {
    std::lock_guard guard(data_->lock);
    data_->pending.push_back(std::move(done));
}

int AnalyticsClient::Poll() {
    std::vector<std::function<void(bool)>> ready;
    {
        std::lock_guard guard(data_->lock);
        ready.swap(data_->pending);
    }
    for (auto& done : ready)
        if (done) done(true);
    return static_cast<int>(ready.size());
}

bool AnalyticsClient::SetFile(const std::filesystem::path& path) {
    bool opened = false;
    {
        std::lock_guard guard(data_->lock);
        opened = data_->file.Open(path);
    }
    // Logged outside the lock: the engine log may reach the crash log and analytics.
    if (!opened) engine::LogError("Cannot open analytics file " + path.string());
    return opened;
}

std::vector<AnalyticsEvent> AnalyticsClient::Events() const {
    std::lock_guard guard(data_->lock);
    return {data_->events.begin(), data_->events.end()};
}

std::map<std::string, std::string> AnalyticsClient::UserProperties() const {
    std::lock_guard guard(data_->lock);
    return data_->properties;
}

std::optional<std::string> AnalyticsClient::UserProperty(const std::string& name) const {
    std::lock_guard guard(data_->lock);
    const auto found = data_->properties.find(name);
    if (found == data_->properties.end()) return std::nullopt;
    return found->second;
}

void AnalyticsClient::Clear() {
    std::lock_guard guard(data_->lock);
    data_->events.clear();
    data_->properties.clear();
}

}  // namespace platform

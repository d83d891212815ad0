#include "platform/AnalyticsClient.h"

#include "engine/EngineLog.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>

namespace platform {
namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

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
    std::FILE* file = nullptr;

    void Write(const nlohmann::ordered_json& entry) {
        if (!file) return;
        const std::string text = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        std::fwrite(text.data(), 1, text.size(), file);
        std::fflush(file);
    }
};

AnalyticsClient& AnalyticsClient::Instance() {
    static AnalyticsClient instance;
    return instance;
}

AnalyticsClient::AnalyticsClient() : data_(std::make_unique<Data>()) {}

AnalyticsClient::~AnalyticsClient() {
    if (data_->file) std::fclose(data_->file);
}

void AnalyticsClient::LogEvent(std::string name, AnalyticsParams params) {
    std::lock_guard guard(data_->lock);
    if (data_->collection && data_->file) {
        nlohmann::ordered_json entry;
        entry["time"] = UtcNow();
        entry["type"] = "event";
        entry["name"] = name;
        entry["params"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : params) entry["params"][key] = ToJson(value);
        data_->Write(entry);
    }
    data_->events.push_back({std::move(name), std::move(params), data_->collection});
    while (data_->events.size() > kMemoryLimit) data_->events.pop_front();
}

void AnalyticsClient::SetUserProperty(std::string name, std::optional<std::string> value) {
    std::lock_guard guard(data_->lock);
    if (data_->collection && data_->file) {
        nlohmann::ordered_json entry;
        entry["time"] = UtcNow();
        entry["type"] = "user_property";
        entry["name"] = name;
        entry["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
        data_->Write(entry);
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
    std::FILE* opened = nullptr;
    if (!path.empty()) {
        std::error_code ignored;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
        opened = std::fopen(path.c_str(), "ab");
        if (!opened) engine::LogError("Cannot open analytics file " + path.string());
    }
    std::lock_guard guard(data_->lock);
    if (data_->file) std::fclose(data_->file);
    data_->file = opened;
    return path.empty() || opened;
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

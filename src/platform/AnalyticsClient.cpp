/*
 * Records events and user properties in memory and passes them to a detached writer thread that
 * appends them to a file. The logging calls, the setters and the writer share one Data object and
 * its lock, but the disk work runs with the lock released. SetFile, Flush and the destructor
 * therefore wait on a condition until the writer has caught up. Poll is separate from the writer
 * and runs queued completions on its caller's thread.
 */
#include "platform/AnalyticsClient.h"

#include "engine/core/EngineLog.h"
#include "platform/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace platform {
namespace {

nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
    // Each alternative keeps its own JSON type: a bool is written as true or false, a long long as
    // a whole number.
    return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

// One line waiting for the writer: an event, or a user property set or cleared.
struct PendingLine {
    // Time and consent are taken when the line is logged, so a late write or a later consent
    // change does not alter them.
    std::chrono::system_clock::time_point time;
    bool event = true;
    std::string name;
    AnalyticsParams params;
    // Empty for a cleared property, and also for an event, so `event` has to be checked first.
    std::optional<std::string> value;
    std::string consent;
};

nlohmann::ordered_json LineJson(const PendingLine& line) {
    nlohmann::ordered_json entry;
    entry["time"] = JsonLinesFile::Utc(line.time);
    entry["type"] = line.event ? "event" : "user_property";
    entry["name"] = line.name;
    entry["consent"] = line.consent;
    if (line.event) {
        // The object is created before the loop so that an event without parameters still has
        // "params":{}. If a key is given twice, the later value stays.
        entry["params"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : line.params) entry["params"][key] = ToJson(value);
    } else {
        entry["value"] = line.value ? nlohmann::ordered_json(*line.value) : nlohmann::ordered_json(nullptr);
    }
    return entry;
}

}  // namespace

// State shared by the callers and the writer thread. It must outlive that thread, which is
// detached and holds a bare pointer to it.
struct AnalyticsClient::Data {
    mutable std::mutex lock;
    std::deque<AnalyticsEvent> events;
    std::map<std::string, std::string> properties;
    std::vector<std::function<void(bool)>> pending;
    bool collection = true;
    std::string consent = "unset";
    bool fileOpen = false;  // lines are handed to the writer

    // The writer's side: `queue`, `busy` and the writer's state under `lock`;
    // `file` only by the writer, or by SetFile once the writer is idle.
    std::deque<PendingLine> queue;
    // True while the writer appends a batch without the lock. The queue is already empty then, so
    // an empty queue alone does not mean the lines are in the file.
    bool busy = false;
    bool stopping = false;
    bool writerRunning = false;
    // `wake` tells the writer of new lines or of stopping; `idle` tells waiters that a batch is
    // done or that the writer has ended.
    std::condition_variable wake, idle;
    JsonLinesFile file;

    Data() { Registry(+1, this); }

    // The caller holds `lock`.
    void Hand(PendingLine line) {
        queue.push_back(std::move(line));
        // The thread starts with the first line, so a client that never writes to a file has none.
        // Its first act is to take the lock, which the caller still holds, so it sees the line
        // just queued.
        if (!writerRunning) {
            writerRunning = true;
            std::thread([this] { Write(); }).detach();
        }
        wake.notify_one();
    }
    void WaitIdle(std::unique_lock<std::mutex>& held) {
        // The lock is released during the wait and held again on return, so lines logged meanwhile
        // are waited for too.
        idle.wait(held, [this] { return queue.empty() && !busy; });
    }
    void Write() {
        std::unique_lock held(lock);
        for (;;) {
            wake.wait(held, [this] { return stopping || !queue.empty(); });
            // An empty queue after the wait means stopping was set. If lines remain at that point,
            // they are written first and the loop ends on its next pass.
            if (queue.empty()) break;
            std::deque<PendingLine> batch;
            // The whole queue is taken at once, which keeps the lock short and the lines in order.
            batch.swap(queue);
            busy = true;
            held.unlock();
            for (const PendingLine& line : batch) file.Append(LineJson(line));
            held.lock();
            busy = false;
            idle.notify_all();
        }
        writerRunning = false;
        idle.notify_all();
    }
    ~Data() {
        // Leaves the registry first, so that a fork from here on does not reset an object being
        // destroyed.
        Registry(-1, this);
        std::unique_lock held(lock);
        stopping = true;
        wake.notify_one();
        // Waits for the detached thread to finish, as it would otherwise go on using freed
        // members.
        idle.wait(held, [this] { return !writerRunning; });
    }

    // A forked child (tests run the game in one) has copies of the parent's
    // locks and condition variables, possibly mid-use by a writer thread that
    // does not exist in the child: it starts again from fresh ones, with no
    // writer and without the parent's unwritten lines.
    void AfterFork() {
        // New objects are placed over the old ones without destroying them, because destroying a
        // locked mutex is undefined.
        new (&lock) std::mutex();
        new (&wake) std::condition_variable();
        new (&idle) std::condition_variable();
        queue.clear();
        busy = stopping = writerRunning = false;
    }
    static void Registry(int change, Data* data) {
        // The mutex and the list are never deleted, so they still exist when static clients are
        // destroyed at exit.
        static std::mutex* guard = new std::mutex();
        static std::vector<Data*>* live = new std::vector<Data*>();
        static std::once_flag once;
        // Fork handlers cannot be removed, so one is registered for the process and walks the list
        // of live objects.
        std::call_once(once, [] {
            pthread_atfork(nullptr, nullptr, [] {
                // The registry's own mutex may have been held by another thread at the fork, so
                // the child gets a new one as well.
                new (guard) std::mutex();
                for (Data* d : *live) d->AfterFork();
            });
        });
        std::lock_guard held(*guard);
        if (change > 0) live->push_back(data);
        else live->erase(std::remove(live->begin(), live->end(), data), live->end());
    }
};

AnalyticsClient& AnalyticsClient::Instance() {
    static AnalyticsClient instance;
    return instance;
}

AnalyticsClient::AnalyticsClient() : data_(std::make_unique<Data>()) {}

AnalyticsClient::~AnalyticsClient() = default;

// The file line is built from copies before the originals are moved into memory, so that order
// matters. Event 10001 pushes the oldest out of memory, but its file line is not affected.
void AnalyticsClient::LogEvent(std::string name, AnalyticsParams params) {
    std::lock_guard guard(data_->lock);
    if (data_->collection && data_->fileOpen)
        data_->Hand({std::chrono::system_clock::now(), true, name, params, std::nullopt, data_->consent});
    data_->events.push_back({std::move(name), std::move(params), data_->collection});
    while (data_->events.size() > kMemoryLimit) data_->events.pop_front();
}

// Memory follows the change even while collection is off; only the file line depends on collection
// and an open file.
void AnalyticsClient::SetUserProperty(std::string name, std::optional<std::string> value) {
    std::lock_guard guard(data_->lock);
    if (data_->collection && data_->fileOpen)
        data_->Hand({std::chrono::system_clock::now(), false, name, {}, value, data_->consent});
    if (value)
        data_->properties[std::move(name)] = std::move(*value);
    else
        data_->properties.erase(name);
}

void AnalyticsClient::SetCollectionEnabled(bool enabled) {
    std::lock_guard guard(data_->lock);
    // Lines already handed to the writer are still written after collection is turned off.
    data_->collection = enabled;
}

void AnalyticsClient::SetConsentState(std::string state) {
    std::lock_guard guard(data_->lock);
    data_->consent = std::move(state);
}

std::string AnalyticsClient::ConsentState() const {
    std::lock_guard guard(data_->lock);
    return data_->consent;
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
        // The list is swapped out and run without the lock, which is not recursive. A completion
        // may thus call the client, and a check it asks for waits until the next Poll.
        ready.swap(data_->pending);
    }
    for (auto& done : ready)
        if (done) done(true);
    // Empty functions are skipped above but still counted.
    return static_cast<int>(ready.size());
}

bool AnalyticsClient::SetFile(const std::filesystem::path& path) {
    bool opened = false;
    {
        std::unique_lock held(data_->lock);
        // What was logged for the old file goes there first.
        data_->WaitIdle(held);
        opened = data_->file.Open(path);
        // Both conditions are needed, because opening may succeed with no file open, as with the
        // empty path that stops writing.
        data_->fileOpen = opened && data_->file.IsOpen();
    }
    // Logged outside the lock: the engine log may reach the crash log and analytics.
    if (!opened) engine::LogError("Cannot open analytics file " + path.string());
    return opened;
}

void AnalyticsClient::Flush() {
    std::unique_lock held(data_->lock);
    data_->WaitIdle(held);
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
    // Lines still in the queue are left alone and reach the file.
    data_->events.clear();
    data_->properties.clear();
}

}  // namespace platform

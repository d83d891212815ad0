#pragma once
// Stand-in for the device's local-notification service. Channels are
// registered by id; a notification is scheduled on a channel and gets an
// integer id; scheduled notifications can be cancelled one by one or all at
// once. The game learns through LaunchIntent() which notification's intent
// data opened it (set from the command line, --notification).
//
// Once SetFolder names the data folder, the scheduled set is kept in
// "notifications.json" there (rewritten whole after every change, so a
// restart sees what the last run left) and every call is appended to
// "notification_calls.jsonl" as a JSON line. Main thread.
//
// Test switch: refuse the next schedule (it throws, as the device's service
// does when it refuses a notification).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/JsonLinesFile.h"

namespace platform {

struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool bigTextStyle = false;
    bool cancelOnTap = false;
    std::string intentData;
    std::int64_t fireTime = 0;  // local time, whole seconds since 1970
};

struct NotificationChannel {
    std::string id, name, description;
    int importance = 0;
};

class LocalNotifications {
public:
    static constexpr const char* kScheduledFileName = "notifications.json";
    static constexpr const char* kCallsFileName = "notification_calls.jsonl";
    static constexpr int kImportanceHigh = 4;

    static LocalNotifications& Instance();

    // Loads the scheduled set kept there and starts recording; empty: in memory only.
    void SetFolder(const std::filesystem::path& folder);

    void RegisterChannel(NotificationChannel channel);
    // The notification's id. Throws std::runtime_error on an unknown channel
    // or when refusing (the test switch, which then clears itself).
    int Schedule(LocalNotification notification);
    void Cancel(int id);
    void CancelAll();

    void SetLaunchIntent(std::optional<std::string> data) { launchIntent_ = std::move(data); }
    // The intent data of the notification that opened the game; nullopt for a normal start.
    const std::optional<std::string>& LaunchIntent() const { return launchIntent_; }

    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

    bool refuseNextSchedule = false;

    // Forgets everything (also the folder) and clears the switch.
    void ResetForTests();

private:
    void Record(const std::string& call, nlohmann::ordered_json details = nlohmann::ordered_json::object());
    void SaveScheduled();

    std::filesystem::path folder_;
    JsonLinesFile calls_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    std::optional<std::string> launchIntent_;
    int nextId_ = 1;
};

}  // namespace platform

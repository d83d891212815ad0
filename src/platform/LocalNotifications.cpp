/*
 * Keeps channels and scheduled notifications in memory and mirrors the scheduled ones to disk.
 * SetFolder loads the earlier list and opens the call log; after that Schedule, Cancel and
 * CancelAll each change the list, log the call through Record and rewrite the file through
 * SaveScheduled. Channels are not saved, so they must be registered again in each run before
 * Schedule accepts them.
 */
#include "platform/LocalNotifications.h"

#include <algorithm>

#include "engine/core/EngineLog.h"
#include "engine/io/Files.h"

namespace platform {

namespace {
// The keys must stay the same as those in FromJson, or a saved notification loses fields on the
// next load.
nlohmann::ordered_json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"bigTextStyle", n.bigTextStyle},
            {"cancelOnTap", n.cancelOnTap},
            {"intentData", n.intentData},
            {"fireTime", n.fireTime}};
}

// A missing key takes the default given here. A value of the wrong type throws, which SetFolder
// catches.
LocalNotification FromJson(const nlohmann::json& j) {
    LocalNotification n;
    n.id = j.value("id", 0);
    n.channel = j.value("channel", "");
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.bigTextStyle = j.value("bigTextStyle", false);
    n.cancelOnTap = j.value("cancelOnTap", false);
    n.intentData = j.value("intentData", "");
    n.fireTime = j.value("fireTime", std::int64_t{0});
    return n;
}
}  // namespace

LocalNotifications& LocalNotifications::Instance() {
    static LocalNotifications instance;
    return instance;
}

void LocalNotifications::SetFolder(const std::filesystem::path& folder) {
    folder_ = folder;
    scheduled_.clear();
    calls_.Open(folder.empty() ? folder : folder / kCallsFileName);
    if (folder.empty()) return;
    const auto text = engine::Files::ReadAll(folder / kScheduledFileName);
    if (!text) return;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an array and
    // so takes the branch below.
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_array()) {
        engine::LogError((folder / kScheduledFileName).string() + ": not a list of notifications; starting empty");
        return;
    }
    try {
        for (const auto& j : doc) scheduled_.push_back(FromJson(j));
    } catch (const std::exception& e) {
        // One entry that does not read drops the whole list, including the entries already loaded
        // before it.
        scheduled_.clear();
        engine::LogError((folder / kScheduledFileName).string() + ": " + e.what() + "; starting empty");
    }
    // New ids must not collide with loaded ones: with ids 3 and 7 on file the next is 8. The
    // counter is not lowered when another folder is set.
    for (const auto& n : scheduled_) nextId_ = std::max(nextId_, n.id + 1);
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
    // Recorded before the channel is moved from below. Registering an id again replaces the
    // earlier channel in its place.
    Record("register_channel", {{"id", channel.id}, {"importance", channel.importance}});
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    auto it = std::find_if(channels_.begin(), channels_.end(), same);
    if (it != channels_.end()) *it = std::move(channel);
    else channels_.push_back(std::move(channel));
}

int LocalNotifications::Schedule(LocalNotification n) {
    const bool known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == n.channel; });
    if (refuseNextSchedule || !known) {
        // The switch is copied before it is cleared because the message below still depends on it.
        const bool refused = refuseNextSchedule;
        refuseNextSchedule = false;
        Record("schedule_refused", {{"channel", n.channel}});
        throw std::runtime_error(refused ? "the notification service refused the notification"
                                         : "unknown notification channel \"" + n.channel + "\"");
    }
    // An id set by the caller is overwritten. The log line and the file are written after this, so
    // both carry the new id.
    n.id = nextId_++;
    scheduled_.push_back(n);
    Record("schedule", ToJson(n));
    SaveScheduled();
    return n.id;
}

void LocalNotifications::Cancel(int id) {
    Record("cancel", {{"id", id}});
    // An id that is not scheduled removes nothing, yet the call is still logged and the file
    // rewritten.
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; });
    SaveScheduled();
}

void LocalNotifications::CancelAll() {
    Record("cancel_all");
    scheduled_.clear();
    SaveScheduled();
}

void LocalNotifications::Record(const std::string& call, nlohmann::ordered_json details) {
    if (!calls_.IsOpen()) return;
    nlohmann::ordered_json line{{"time", JsonLinesFile::UtcNow()}, {"call", call}};
    for (auto& [k, v] : details.items()) line[k] = v;
    calls_.Append(line);
}

void LocalNotifications::SaveScheduled() {
    if (folder_.empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& n : scheduled_) list.push_back(ToJson(n));
    engine::Files::WriteAtomic(folder_ / kScheduledFileName, list.dump(1));
}

// Clears memory without saving, so the files in the folder keep their contents.
void LocalNotifications::ResetForTests() {
    calls_.Close();
    folder_.clear();
    channels_.clear();
    scheduled_.clear();
    launchIntent_.reset();
    nextId_ = 1;
    refuseNextSchedule = false;
}

}  // namespace platform

/*
 * Runs the reminders from start to reset. The start routine reads the launch intent, cancels what
 * is scheduled, registers the channels and schedules the new series, then listens for pauses. Both
 * the series and the managed notifications go through SetupNotification, whose returned ids matter
 * only to the managed kind: pausing stores them and resuming uses them to cancel.
 */
#include "services/notifications/LocalNotifSystem.h"

#include <algorithm>
#include <charconv>

#include "engine/core/RoutineScheduler.h"
#include "engine/io/DateTime.h"
#include "framework/extensions/EnumerableExtensions.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/runtime/Log.h"
#include "platform/AnalyticsClient.h"
#include "platform/LocalNotifications.h"
#include "services/localization/LocalizationSystem.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalNotifSystem);

namespace {
platform::LocalNotifications& Device() { return platform::LocalNotifications::Instance(); }

// The device's local time now, whole seconds since 1970.
std::int64_t LocalSecondsNow() {
    // Computed once, on the first call.
    static const auto epoch = engine::DateTime::Make(1970, 1, 1)->Ticks();
    return (engine::DateTime::Now().Ticks() - epoch) / engine::DateTime::kTicksPerSecond;
}

// Keeps empty parts and returns at least one: "1_daily;" split at ';' gives "1_daily" and "", and
// an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}
}  // namespace

void LocalNotifSystem::Fields(engine::FieldVisitor& v) {
    Base::Fields(v);
    v.Field("_localizationSystem", localizationSystem);
    v.Field("_pauseEvent", pauseEvent);
    v.Field("_awardPresent", awardPresent);
    v.Field("_presentAmount", presentAmount);
    v.Field("_localNotificationCoins", localNotificationCoins);
    v.Field("_managedNotificationIds", managedNotificationIds);
}

void LocalNotifSystem::Initialize() {
    ZamrockSystem::Initialize();
    // The tag lets Reset stop the routine while it is still waiting.
    engine::RoutineScheduler::Main().Start(StartRoutine(), std::string(kRoutineTag));
}

engine::Routine LocalNotifSystem::StartRoutine() {
    CheckRewards();
    engine::Routine authorization = RequestAuthorization();
    co_await std::move(authorization);
    // Must come before the series is scheduled, since it cancels everything, managed notifications
    // included.
    ClearAllNotifications();
    RegisterChannels();
    ScheduleUnmanagedNotification();
    // The flag keeps a second run of the routine from subscribing twice.
    if (pauseEvent && !subscribed_) {
        pauseEvent->Subscribe(PauseListener());
        subscribed_ = true;
    }
    framework::ActionExtensions::Fire(onSystemInitialized);
    framework::Log::Message(kInitializedMessage);
}

void LocalNotifSystem::Reset() {
    Base::Reset();
    // Stopped before unsubscribing, so a routine still waiting cannot subscribe again after the
    // reset.
    engine::RoutineScheduler::Main().StopByTag(kRoutineTag);
    if (pauseEvent && subscribed_) pauseEvent->Unsubscribe(PauseListener());
    subscribed_ = false;
    managedNotificationFuncs_.clear();
    if (managedNotificationIds) managedNotificationIds->Clear();
}

framework::Listener<const bool&> LocalNotifSystem::PauseListener() {
    return framework::Listener<const bool&>::Bind(this, &LocalNotifSystem::OnPause);
}

engine::Routine LocalNotifSystem::RequestAuthorization() { co_await engine::NextFrame(); }

void LocalNotifSystem::ClearAllNotifications() { Device().CancelAll(); }

void LocalNotifSystem::RegisterChannels() {
    for (std::string_view id : {kUnmanagedChannel, kManagedChannel})
        Device().RegisterChannel({std::string(id), std::string(id), std::string(id),
                                  platform::LocalNotifications::kImportanceHigh});
}

std::string LocalNotifSystem::SetupNotification(int delayInSeconds, const std::string& title,
                                                const std::string& message, const std::string& data,
                                                std::string_view channel) {
    framework::Log::Message("Scheduling notification. delayInSeconds: [" + std::to_string(delayInSeconds) +
                            "] title: [" + title + "] message: [" + message + "] data: [" + data + "]");
    platform::LocalNotification n;
    n.channel = std::string(channel);
    n.title = title;
    n.text = message;
    n.smallIcon = std::string(kSmallIcon);
    n.largeIcon = std::string(kLargeIcon);
    n.bigTextStyle = true;
    n.cancelOnTap = true;
    n.intentData = data;
    // Counted from the device's local clock, matching LocalSecondsNow: a delay of 86400 is the
    // same local time tomorrow.
    n.fireTime = LocalSecondsNow() + delayInSeconds;
    std::string id;
    // A refusal arrives as an exception; it is caught here so that the rest of the series still
    // gets scheduled, and the id stays empty.
    try {
        id = std::to_string(Device().Schedule(std::move(n)));
    } catch (const std::exception& e) {
        framework::Log::Warning(e.what());
    }
    platform::AnalyticsClient::Instance().LogEvent(std::string(kSetEvent));
    return id;
}

void LocalNotifSystem::ScheduleUnmanagedNotification() {
    auto* c = config();
    if (!c || !c->localNotifs) {
        framework::Log::Warning("No reminder document (" + configName() + ".localNotifs): no reminders scheduled");
        return;
    }
    const LocalNotifData& doc = c->localNotifs->objectValue;
    if (doc.missingTexts) framework::Log::Warning("The reminder document has no \"texts\": taken as empty");
    if (doc.missingDelays) framework::Log::Warning("The reminder document has no \"delays\": taken as empty");
    // Bounds the index into both lists: 2 delays with 5 texts give 2 reminders, 3 delays with 1
    // text give 1.
    const std::size_t n = std::min(doc.delays.size(), doc.texts.size());
    if (doc.texts.size() < doc.delays.size())
        framework::Log::Warning("The reminder document has " + std::to_string(doc.texts.size()) + " texts for " +
                                std::to_string(doc.delays.size()) + " delays: " + std::to_string(n) +
                                " reminders scheduled");
    // Shuffling once and then walking by index means no pool entry is used twice in a series.
    const std::vector<NotificationText> pool = framework::EnumerableExtensions::Shuffle(doc.texts);
    auto localize = [this](const std::string& key) {
        // Without the localisation service the key itself is shown.
        return localizationSystem ? localizationSystem->Localize(key, LocalizationSystem::TextCase::AsIs) : key;
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (doc.delays[i] < 1) {
            framework::Log::Warning("Reminder delay " + std::to_string(doc.delays[i]) + " h skipped: under one hour");
            // A skipped delay still uses up its place: with delays 0 and 24, only the second
            // shuffled text is scheduled.
            continue;
        }
        // Hours become seconds, so 24 is passed as 86400.
        SetupNotification(doc.delays[i] * 3600, localize(pool[i].title), localize(pool[i].message), pool[i].extra,
                          kUnmanagedChannel);
    }
}

void LocalNotifSystem::CheckRewards() {
    // Cleared before any early return, so a present marked at an earlier start does not linger.
    if (awardPresent) awardPresent->SetValue(false);
    const auto& intent = Device().LaunchIntent();
    if (!intent || intent->empty()) return;
    const std::vector<std::string> parts = Split(*intent, ';');
    // Exactly one ';' is required; an intent with none or with two is ignored, and no click is
    // logged.
    if (parts.size() != 2) return;
    const std::vector<std::string> head = Split(parts[0], '_');
    // A head without exactly one '_' leaves both id and queue empty, but the click is still logged
    // and the data part still counts.
    const std::string id = head.size() == 2 ? head[0] : std::string();
    const std::string queue = head.size() == 2 ? head[1] : std::string();
    platform::AnalyticsClient::Instance().LogEvent(std::string(kClickEvent),
                                                   {{"id", id}, {"queue", queue}, {"data", parts[1]}});
    // A reminder such as "1_daily;" ends here: its click is logged, but no present is marked.
    if (parts[1].empty()) return;
    // The amount is set before the flag, so code reacting to the flag already finds the right
    // number.
    if (presentAmount) presentAmount->SetValue(localNotificationCoins ? localNotificationCoins->Value() : 0);
    if (awardPresent) awardPresent->SetValue(true);
}

void LocalNotifSystem::AddManagedNotification(Provider provider) {
    // An empty function is dropped here, because calling one in OnPause would throw.
    if (provider) managedNotificationFuncs_.push_back(std::move(provider));
}

void LocalNotifSystem::OnPause(bool paused) {
    if (paused) {
        for (const Provider& provider : managedNotificationFuncs_) {
            // Providers are asked anew at each pause, so title, message and delay reflect that
            // moment; no value means nothing to schedule this time.
            const auto n = provider();
            if (!n) continue;
            // Title and message are used as the provider gives them, without localisation. The
            // intent data is empty, so CheckRewards ignores a launch from one of these.
            const std::string id = SetupNotification(n->delay, n->title, n->message, {}, kManagedChannel);
            // A refused notification stores an empty id, which the resume branch skips with a
            // warning.
            if (managedNotificationIds) managedNotificationIds->Add(id);
        }
        return;
    }
    if (!managedNotificationIds) return;
    for (const std::string& text : managedNotificationIds->Value()) {
        int id = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text must be a number: "12" passes, while "12a" stops parsing at the 'a' and
        // is skipped.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            framework::Log::Warning("Managed notification id \"" + text + "\" is not a number: not cancelled");
            continue;
        }
        Device().Cancel(id);
    }
    // Drops the skipped ids too, so they are not tried again at the next resume.
    managedNotificationIds->Clear();
}

}  // namespace services

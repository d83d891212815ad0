#pragma once
// The reminder notifications. At every start it reads the notification that
// opened the game (a reminder with reward data marks a present of coins),
// cancels everything scheduled before and schedules a fresh series: one
// reminder per configured delay, texts drawn in random order from the pool
// and localised. "Managed" notifications come from providers other code
// registers and exist only while the game is in the background.
//
// Contract (main thread):
// - Initialize(): the start routine (CheckRewards, one frame, cancel all,
//   channels, the series, pause subscription, kInitializedMessage), then
//   initialised.
// - The series: min(delays, pool) reminders (a short pool is logged); a
//   missing "texts" or "delays" counts as empty (logged); a delay under one
//   hour is skipped (logged).
// - SetupNotification returns the id as decimal text, "" when refused
//   (warned); "zr_notification_set" is logged either way.
// - CheckRewards: intent data "<id>_<queue>;<data>" logs
//   "zr_notification_click" {"id", "queue", "data"}; a non-empty data part
//   sets the present to `_localNotificationCoins`. Anything else: nothing.
// - Resume cancels each stored managed id (an empty or non-numeric one is
//   skipped, logged) and clears the list.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/events/BoolEvent.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "framework/variables/StringArrayVariable.h"
#include "services/notifications/ZamrockGameConfig_LocalNotifications.h"

namespace services {

class LocalizationSystem;

class LocalNotifSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_LocalNotifications> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_LocalNotifications>;
    VIALMIX_TYPE(LocalNotifSystem, Base)
public:
    static constexpr std::string_view kUnmanagedChannel = "unmanaged";
    static constexpr std::string_view kManagedChannel = "managed";
    static constexpr std::string_view kSmallIcon = "icon_small";
    static constexpr std::string_view kLargeIcon = "icon_large";
    static constexpr std::string_view kSetEvent = "zr_notification_set";
    static constexpr std::string_view kClickEvent = "zr_notification_click";
    static constexpr std::string_view kInitializedMessage = "Local notifications initialized";
    static constexpr std::string_view kRoutineTag = "local_notifications";

    struct ManagedLocalNotification {
        std::string title;
        std::string message;
        int delay = 0;  // seconds
    };
    using Provider = std::function<std::optional<ManagedLocalNotification>()>;

    // Data: the base's fields, "_localizationSystem", "_pauseEvent",
    // "_awardPresent", "_presentAmount", "_localNotificationCoins",
    // "_managedNotificationIds".
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_LocalNotifications"; }
    void Initialize() override;
    void Reset() override;

    std::string SetupNotification(int delayInSeconds, const std::string& title, const std::string& message,
                                  const std::string& data, std::string_view channel);
    void ScheduleUnmanagedNotification();
    void CheckRewards();
    void RegisterChannels();
    void ClearAllNotifications();
    engine::Routine RequestAuthorization();
    void AddManagedNotification(Provider provider);
    void OnPause(bool paused);

    LocalizationSystem* localizationSystem = nullptr;
    framework::BoolEvent* pauseEvent = nullptr;
    framework::BoolVariable* awardPresent = nullptr;
    framework::IntVariable* presentAmount = nullptr;
    framework::IntVariable_Configurable* localNotificationCoins = nullptr;
    framework::StringArrayVariable* managedNotificationIds = nullptr;

private:
    engine::Routine StartRoutine();
    framework::Listener<const bool&> PauseListener();

    std::vector<Provider> managedNotificationFuncs_;
    bool subscribed_ = false;
};

}  // namespace services

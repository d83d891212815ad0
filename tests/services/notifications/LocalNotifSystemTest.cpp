#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/DateTime.h"
#include "framework/runtime/LogCapture.h"
#include "platform/AnalyticsClient.h"
#include "platform/LocalNotifications.h"
#include "platform/RemoteConfigClient.h"
#include "services/notifications/LocalNotifSystem.h"

namespace services {
namespace {

platform::LocalNotifications& Device() { return platform::LocalNotifications::Instance(); }
platform::AnalyticsClient& Analytics() { return platform::AnalyticsClient::Instance(); }

std::int64_t LocalNow() {
    return (engine::DateTime::Now().Ticks() - engine::DateTime::Make(1970, 1, 1)->Ticks()) /
           engine::DateTime::kTicksPerSecond;
}

std::vector<platform::AnalyticsEvent> EventsNamed(std::string_view name) {
    std::vector<platform::AnalyticsEvent> out;
    for (auto& e : Analytics().Events())
        if (e.name == name) out.push_back(e);
    return out;
}

std::string Text(const platform::AnalyticsValue& v) { return std::get<std::string>(v); }

class LocalNotifSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        Device().ResetForTests();
        Analytics().Clear();
        platform::RemoteConfigClient::Instance().ResetForTest();
        auto& assets = engine::Engine::Current().Assets();
        fetch = assets.Create<framework::BoolEvent>("RemoteConfig_OnFetch");
        pause = assets.Create<framework::BoolEvent>("Pause");
        doc = assets.Create<LocalNotifsVariable_Configurable>("LocalNotifs");
        doc->SetKey("local_notifs");
        doc->SetOnFetch(fetch);
        auto* config = assets.Create<ZamrockGameConfig_LocalNotifications>("GameConfig_LocalNotifications");
        config->localNotifs = doc;
        system = assets.Create<LocalNotifSystem>("LocalNotifSystem");
        system->pauseEvent = pause;
        system->awardPresent = assets.Create<framework::BoolVariable>("AwardPresent");
        system->presentAmount = assets.Create<framework::IntVariable>("PresentAmount");
        system->localNotificationCoins = assets.Create<framework::IntVariable_Configurable>("Coins");
        system->localNotificationCoins->SetValue(25);
        system->managedNotificationIds = assets.Create<framework::StringArrayVariable>("ManagedIds");
        for (int i = 1; i <= 5; ++i)
            doc->objectValue.texts.push_back({i, "t" + std::to_string(i), "m" + std::to_string(i), std::to_string(i) + "_daily;"});
        doc->objectValue.delays = {24, 72};
    }
    void TearDown() override {
        engine::RoutineScheduler::Main().Clear();
        Device().ResetForTests();
        platform::RemoteConfigClient::Instance().ResetForTest();
        engine::Engine::Reset();
    }
    void Start() {
        system->Initialize();
        engine::Engine::Current().Loop().RunFrames(3);
        ASSERT_TRUE(system->Initialized());
    }
    // The remote document `json` under "local_notifs", fetched and activated.
    void Remote(const std::string& json) {
        std::ofstream(folder.path() / "remote.json") << R"({"local_notifs": )" << json << "}";
        auto& client = platform::RemoteConfigClient::Instance();
        client.SetDocumentPath(folder.path() / "remote.json");
        client.Fetch([](bool) {});
        client.Activate();
        doc->Sync(true);
    }

    testing_support::TempFolder folder{"notifications"};
    framework::testing::LogCapture log;
    framework::BoolEvent* fetch = nullptr;
    framework::BoolEvent* pause = nullptr;
    LocalNotifsVariable_Configurable* doc = nullptr;
    LocalNotifSystem* system = nullptr;
};

TEST_F(LocalNotifSystemTest, EachStartCancelsWhatWasScheduledAndSchedulesOneReminderPerDelay) {
    Device().RegisterChannel({"old", "old", "old", 1});
    platform::LocalNotification old;
    old.channel = "old";
    Device().Schedule(old);
    const std::int64_t now = LocalNow();
    Start();
    const auto& scheduled = Device().Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    std::set<std::string> titles;
    const std::int64_t hours[] = {24, 72};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& n = scheduled[i];
        EXPECT_EQ(n.channel, "unmanaged");
        EXPECT_NEAR(static_cast<double>(n.fireTime - now), hours[i] * 3600.0, 2.0);
        EXPECT_EQ(n.smallIcon, "icon_small");
        EXPECT_EQ(n.largeIcon, "icon_large");
        EXPECT_TRUE(n.bigTextStyle && n.cancelOnTap);
        EXPECT_EQ(n.title.substr(1), n.text.substr(1)) << "title and message of one pool entry";
        EXPECT_EQ(n.intentData, n.title.substr(1) + "_daily;");
        titles.insert(n.title);
    }
    EXPECT_EQ(titles.size(), 2u);
    EXPECT_EQ(EventsNamed("zr_notification_set").size(), 2u);
    ASSERT_EQ(Device().Channels().size(), 3u);
    EXPECT_EQ(Device().Channels()[1].id, "unmanaged");
    EXPECT_EQ(Device().Channels()[2].id, "managed");
}

TEST_F(LocalNotifSystemTest, ADocumentThatCannotFillTheSeriesSchedulesWhatItCanAndStartUpCompletes) {
    struct Case {
        const char* name;
        const char* json;
        std::size_t scheduled;
        const char* logged;
    };
    const Case cases[] = {
        {"one text, two delays", R"({"texts": [{"id": 1, "title": "a", "message": "b", "extra": ""}], "delays": [24, 72]})",
         1, "1 texts for 2 delays: 1 reminders scheduled"},
        {"no texts", R"({"delays": [24]})", 0, "has no \"texts\""},
        {"no delays", R"({"texts": [{"id": 1, "title": "a", "message": "b", "extra": ""}]})", 0, "has no \"delays\""},
        {"a delay under an hour", R"({"texts": [{"id": 1, "title": "a"}, {"id": 2, "title": "b"}], "delays": [0, 5]})",
         1, "Reminder delay 0 h skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.crash.clear();
        system->Reset();
        Remote(c.json);
        Start();
        EXPECT_EQ(Device().Scheduled().size(), c.scheduled);
        int hits = 0;
        for (const auto& line : log.crash) hits += line.find(c.logged) != std::string::npos;
        EXPECT_EQ(hits, 1) << ::testing::PrintToString(log.crash);
    }
}

TEST_F(LocalNotifSystemTest, TheOpeningNotificationsIntentDataDecidesTheClickEventAndThePresent) {
    struct Case {
        std::optional<std::string> intent;
        bool event;
        std::string id, queue, data;
        bool present;
    };
    const Case cases[] = {
        {"3_daily;coins", true, "3", "daily", "coins", true},
        {"3_daily;", true, "3", "daily", "", false},
        {"3;coins", true, "", "", "coins", true},
        {"3_daily", false, "", "", "", false},
        {"a;b;c", false, "", "", "", false},
        {"", false, "", "", "", false},
        {std::nullopt, false, "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intent.value_or("(normal start)"));
        Analytics().Clear();
        system->presentAmount->SetValue(0);
        system->awardPresent->SetValue(true);  // left from some earlier start
        Device().SetLaunchIntent(c.intent);
        system->CheckRewards();
        const auto clicks = EventsNamed("zr_notification_click");
        ASSERT_EQ(clicks.size(), c.event ? 1u : 0u);
        if (c.event) {
            ASSERT_EQ(clicks[0].params.size(), 3u);
            EXPECT_EQ(clicks[0].params[0].first, "id");
            EXPECT_EQ(Text(clicks[0].params[0].second), c.id);
            EXPECT_EQ(Text(clicks[0].params[1].second), c.queue);
            EXPECT_EQ(Text(clicks[0].params[2].second), c.data);
        }
        EXPECT_EQ(system->awardPresent->Value(), c.present);
        EXPECT_EQ(system->presentAmount->Value(), c.present ? 25 : 0);
    }
}

TEST_F(LocalNotifSystemTest, ARefusedNotificationGivesNoIdAWarningAndStillTheSetEvent) {
    Device().RegisterChannel({"unmanaged", "unmanaged", "unmanaged", 4});
    Device().refuseNextSchedule = true;
    EXPECT_EQ(system->SetupNotification(60, "t", "m", "", "unmanaged"), "");
    EXPECT_EQ(EventsNamed("zr_notification_set").size(), 1u);
    EXPECT_TRUE(Device().Scheduled().empty());
    EXPECT_EQ(system->SetupNotification(60, "t", "m", "", "unmanaged"), "1");
}

TEST_F(LocalNotifSystemTest, ManagedNotificationsLiveOnlyWhileTheGameIsInTheBackground) {
    Start();
    const std::size_t reminders = Device().Scheduled().size();
    pause->Invoke(true);
    pause->Invoke(false);
    EXPECT_EQ(Device().Scheduled().size(), reminders) << "no providers: nothing scheduled, nothing cancelled";

    system->AddManagedNotification([] { return LocalNotifSystem::ManagedLocalNotification{"come back", "now", 600}; });
    system->AddManagedNotification([] { return std::optional<LocalNotifSystem::ManagedLocalNotification>{}; });
    pause->Invoke(true);
    ASSERT_EQ(Device().Scheduled().size(), reminders + 1);
    EXPECT_EQ(Device().Scheduled().back().channel, "managed");
    ASSERT_EQ(system->managedNotificationIds->Value().size(), 1u);
    // An id a failed scheduling left, and a corrupt one, do not stop the others.
    system->managedNotificationIds->Add("");
    system->managedNotificationIds->Add("x7");
    std::vector<std::string> ids = system->managedNotificationIds->Value();
    std::rotate(ids.begin(), ids.begin() + 1, ids.end());
    system->managedNotificationIds->SetValue(ids);
    pause->Invoke(false);
    EXPECT_EQ(Device().Scheduled().size(), reminders);
    EXPECT_TRUE(system->managedNotificationIds->Value().empty());
}

}  // namespace
}  // namespace services

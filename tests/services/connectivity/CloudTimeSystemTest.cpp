/*
 * Checks how CloudTimeSystem turns the Date header of a loopback answer into an offset from the
 * device clock, and how it counts foreground seconds. The fixture hands the clock a reachability
 * flag, a pause event and the server's address before enabling it. Tests then start it, ask for
 * the time or raise the pause event, and step frames until the request has landed. The last test
 * calls the date parser alone, without an engine.
 */
#include "services/connectivity/CloudTimeSystem.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "services/connectivity/ConnectivityFixture.h"
#include "services/connectivity/InternetReachability.h"

namespace services::testing {
namespace {

// Builds the fixed HTTP date form in UTC: 0 gives "Thu, 01 Jan 1970 00:00:00 GMT". That is 29
// characters, so the buffer of 40 has room to spare.
std::string HttpDate(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return text;
}

std::int64_t DeviceNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class CloudTimeSystemTest : public ConnectivityFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it rebuilds the engine that the rest runs on.
        ConnectivityFixture::SetUp();
        clock.internetReachability = &reachability;
        clock.pauseEvent = &pause;
        clock.timeHost = server.Url("");
        clock.Enable();
    }
    void TearDown() override {
        // The clock is shut down while the engine still exists; the base tear-down resets it.
        clock.Disable();
        clock.Reset();
        ConnectivityFixture::TearDown();
    }

    // Declared before the clock, which holds pointers to this and to the pause event: members are
    // destroyed in reverse order, so the clock goes first.
    InternetReachability reachability{"InternetReachability"};
    framework::BoolEvent pause{"Pause"};
    CloudTimeSystem clock{"CloudTimeSystem"};
};

TEST_F(CloudTimeSystemTest, AServerAnHourAheadMovesEveryTimestamp) {
    // The 404 is deliberate: the date counts even when the page itself is not found.
    server.SetRoute("/dummy", {404, "", "text/plain", {{"Date", HttpDate(DeviceNow() + 3600)}}});
    reachability.hasInternet = true;
    clock.Initialize();
    EXPECT_FALSE(clock.Initialized());
    ASSERT_TRUE(Until([&] { return clock.Initialized(); }));
    EXPECT_EQ(server.Hits("/dummy"), 1);
    // Two seconds of slack cover the header's whole seconds and the time the exchange takes.
    EXPECT_NEAR(static_cast<double>(clock.GetUtcTimestamp()), static_cast<double>(DeviceNow() + 3600), 2.0);
    EXPECT_NEAR(clock.ServerOffsetSeconds(), 3600.0, 2.0);
}

TEST_F(CloudTimeSystemTest, OfflineAtStartUsesTheDeviceClockAtOnce) {
    reachability.hasInternet = false;
    clock.Initialize();
    EXPECT_TRUE(clock.Initialized());
    EXPECT_EQ(clock.ServerOffsetSeconds(), 0.0);
    EXPECT_NEAR(static_cast<double>(clock.GetUtcTimestamp()), static_cast<double>(DeviceNow()), 1.0);
    Seconds(1.0);
    EXPECT_EQ(server.TotalHits(), 0);
}

TEST_F(CloudTimeSystemTest, AnswersWithoutAReadableDateChangeNothing) {
    // In order: no header at all, two older date layouts, a wrong weekday (6 November 1994 was a
    // Sunday) and a day that does not exist.
    const char* dates[] = {"", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994",
                           "Mon, 06 Nov 1994 08:49:37 GMT", "Sun, 31 Feb 2026 08:49:37 GMT"};
    reachability.hasInternet = true;
    for (const char* date : dates) {
        SCOPED_TRACE(date);
        testing_support::LoopbackServer::Route route{200, "ok"};
        if (*date) route.headers = {{"Date", date}};
        server.SetRoute("/dummy", route);
        // Hits add up over the loop, so each pass waits for one more than it started with.
        const int before = server.Hits("/dummy");
        clock.GetSyncedTime();
        ASSERT_TRUE(Until([&] { return server.Hits("/dummy") > before; }));
        // The hit only shows that the request arrived; these 30 frames let the answer come back
        // before the offset is checked.
        Seconds(0.5);
        EXPECT_EQ(clock.ServerOffsetSeconds(), 0.0);
    }
}

TEST_F(CloudTimeSystemTest, PausedSpansAreLeftOutOfTheForegroundSeconds) {
    server.SetRoute("/dummy", {200, "ok"});
    Seconds(5.0);
    pause.Invoke(true);
    Seconds(30.0);
    pause.Invoke(false);  // a resume probes the server
    // About 35 seconds have passed by now and 30 of them were paused, so about 5 are expected.
    EXPECT_NEAR(clock.SecondsSinceStart(), Now() - 30.0, 1.0);
    ASSERT_TRUE(Until([&] { return server.Hits("/dummy") == 1; }));

    // A resume with no pause before it probes too, and adds no paused time.
    const int foreground = clock.SecondsSinceStart();
    const double at = Now();
    pause.Invoke(false);
    ASSERT_TRUE(Until([&] { return server.Hits("/dummy") == 2; }));
    EXPECT_NEAR(clock.SecondsSinceStart() - foreground, Now() - at, 1.0);
}

TEST(HttpDateTest, OnlyTheFixedFormIsRead) {
    const auto date = CloudTimeSystem::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->Year(), 1994);
    EXPECT_EQ(date->Month(), 11);
    EXPECT_EQ(date->Day(), 6);
    EXPECT_EQ(date->Hour(), 8);
    EXPECT_EQ(date->Minute(), 49);
    EXPECT_EQ(date->Second(), 37);
    // One fault each: another zone name, a one-digit day, an unknown month and a letter in the
    // seconds.
    for (const char* bad : {"Sun, 06 Nov 1994 08:49:37 UTC", "Sun, 6 Nov 1994 08:49:37 GMT",
                            "Sun, 06 Foo 1994 08:49:37 GMT", "Sun, 06 Nov 1994 08:49:3x GMT"})
        EXPECT_FALSE(CloudTimeSystem::ParseHttpDate(bad)) << bad;
}

}  // namespace
}  // namespace services::testing

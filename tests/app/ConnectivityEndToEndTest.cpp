/*
 * Checks the reachability probe and the server clock over real HTTP, against a loopback server.
 * One test points both settings at that server before the first frames run, then pauses and
 * resumes the game and expects the UTC timestamp to follow the server's Date header. The other
 * leaves the settings alone and expects no transfer at all. Both drive frames through a helper
 * that also records the highest number of open transfers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "GameFixture.h"
#include "engine/core/HeadlessBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/net/LoopbackServer.h"
#include "framework/runtime/TimeUpdater.h"
#include "services/connectivity/CloudTimeSystem.h"
#include "services/connectivity/InternetReachability.h"

namespace app {
namespace {

std::int64_t DeviceNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class ConnectivityEndToEndTest : public testing::GameFixture {
protected:
    // Frames with a little wall time each, so loopback answers arrive.
    bool RunSlowlyUntil(const std::function<bool()>& done, int limit) {
        // The condition is tested before each frame, so nothing runs if it already holds; one that
        // stays false runs exactly `limit` frames.
        for (int i = 0; i < limit && !done(); ++i) {
            E().Loop().RunFrame();
            // Sampled after every frame, so the peak is kept even once a transfer has closed.
            most = std::max(most, engine::HttpClient::Main().OpenTransfers());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    int most = 0;
};

TEST_F(ConnectivityEndToEndTest, SettingsOnALoopbackServerBringConnectivityAndTheServerClock) {
    testing_support::LoopbackServer server;
    // One hour ahead of the device, far more than any delay in the test could explain.
    const std::time_t ahead = static_cast<std::time_t>(DeviceNow() + 3600);
    std::tm tm{};
    gmtime_r(&ahead, &tm);
    char date[40];
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    server.SetRoute("/", {200, "ok"});
    server.SetRoute("/dummy", {200, "", "text/plain", {{"Date", date}}});

    auto* reachability = Asset<services::InternetReachability>("InternetReachability");
    auto* clock = Asset<services::CloudTimeSystem>("CloudTimeSystem");
    ASSERT_TRUE(reachability && clock);
    reachability->link = server.Url("/");
    clock->timeHost = server.Url("");

    ASSERT_TRUE(RunSlowlyUntil([] { return Screen() == "MainMenuState"; }, 600));
    ASSERT_TRUE(RunSlowlyUntil([&] { return reachability->hasInternet; }, 600));

    E().Headless()->InjectPause(true);
    RunSlowlyUntil([] { return false; }, 30);
    E().Headless()->InjectPause(false);
    // One request must bring the offset; a second hit would fail this.
    ASSERT_TRUE(RunSlowlyUntil([&] { return server.Hits("/dummy") == 1 && clock->ServerOffsetSeconds() > 0; }, 600));

    const std::int64_t stamp = framework::TimeUpdater::Instance()->GetTimestamp(engine::DateTimeKind::Utc);
    // Two seconds of slack cover the whole-second Date header and the time spent since.
    EXPECT_NEAR(static_cast<double>(stamp), static_cast<double>(DeviceNow() + 3600), 2.0);
}

TEST_F(ConnectivityEndToEndTest, TheShippedSettingsSendNothing) {
    ASSERT_TRUE(RunSlowlyUntil([] { return Screen() == "MainMenuState"; }, 600));
    E().Headless()->InjectPause(true);
    RunSlowlyUntil([] { return false; }, 30);
    E().Headless()->InjectPause(false);
    RunSlowlyUntil([] { return false; }, 300);
    EXPECT_EQ(most, 0);
    EXPECT_FALSE(Asset<services::InternetReachability>("InternetReachability")->hasInternet);
    EXPECT_EQ(Asset<services::CloudTimeSystem>("CloudTimeSystem")->ServerOffsetSeconds(), 0.0);
}

}  // namespace
}  // namespace app

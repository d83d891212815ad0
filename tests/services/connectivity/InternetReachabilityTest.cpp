/*
 * Steps InternetReachability through frames against a loopback server and checks its flag, its
 * change event, its log lines and the number of requests it sends. The fixture sets a half-second
 * interval and records each event value in order. Tests then change the route or the backend's
 * network state and keep running for several intervals, so a repeated notification would show up
 * as an extra entry.
 */
#include "services/connectivity/InternetReachability.h"

#include <algorithm>

#include "services/connectivity/ConnectivityFixture.h"

namespace services::testing {
namespace {

class InternetReachabilityTest : public ConnectivityFixture {
protected:
    void SetUp() override {
        ConnectivityFixture::SetUp();
        // Interval, address and handler are all in place before a test calls Initialize, so the
        // first pass already uses them.
        probe.checkInterval = 0.5f;
        probe.link = server.Url("/probe");
        probe.onInternetConnectionChanged += [this](bool value) { changes.push_back(value); };
        server.SetRoute("/probe", {200, "ok"});
    }
    void TearDown() override {
        probe.Reset();
        ConnectivityFixture::TearDown();
    }
    int ChangeLines(const char* flag) {
        // The round-trip time differs from run to run, so the match stops just before its value.
        return Count(log.crash, std::string("Internet connectivity changed. HasInternet: ") + flag + ". RTT: ");
    }

    InternetReachability probe{"InternetReachability"};
    std::vector<bool> changes;
};

TEST_F(InternetReachabilityTest, ReadyOnTheFirstPassThenFollowsTheServer) {
    probe.Initialize();
    EXPECT_TRUE(probe.Initialized());
    // Ready does not mean online: the flag stays false until a probe has succeeded.
    EXPECT_FALSE(probe.hasInternet);

    ASSERT_TRUE(Until([&] { return probe.hasInternet; }));
    EXPECT_EQ(ChangeLines("True"), 1);
    EXPECT_GT(probe.rtt, 0.f);

    // Passes that find it up again change nothing.
    Seconds(2.0);
    EXPECT_GE(server.Hits("/probe"), 3);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(ChangeLines("True"), 1);

    // The server fails: one probe is three attempts a frame apart, then false, once.
    server.SetRoute("/probe", {500, "down"});
    // Taken right after the route changes, so the difference covers only attempts made against the
    // failing server.
    const int before = server.Hits("/probe");
    ASSERT_TRUE(Until([&] { return !probe.hasInternet; }));
    EXPECT_EQ(server.Hits("/probe") - before, 3);
    Seconds(1.2);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(ChangeLines("False"), 1);
}

TEST_F(InternetReachabilityTest, NoNetworkSendsNothingAndDropsTheFlagOnce) {
    probe.Initialize();
    ASSERT_TRUE(Until([&] { return probe.hasInternet; }));
    Backend().SetReachability(engine::NetworkReachability::NotReachable);
    // Just longer than the interval, so a pass has seen the lost network before the hit count is
    // taken as the baseline.
    Seconds(0.6);
    const int hits = server.TotalHits();
    EXPECT_FALSE(probe.hasInternet);
    Seconds(2.0);
    EXPECT_EQ(server.TotalHits(), hits);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_EQ(ChangeLines("False"), 1);
}

TEST_F(InternetReachabilityTest, AHostThatNeverAnswersHoldsOneProbe) {
    server.SetRoute("/probe", testing_support::LoopbackServer::Route::Silent());
    probe.Initialize();
    int most = 0;
    // Sampled after each of 1800 frames. Probes started every half second without waiting for the
    // last one would pile up towards 60.
    Seconds(30.0, [&] { most = std::max(most, engine::HttpClient::Main().OpenTransfers()); });
    EXPECT_EQ(most, 1);
    EXPECT_LE(server.Hits("/probe"), 1);
    EXPECT_FALSE(probe.hasInternet);
    // The flag was false from the start and stays so; an unanswered probe is not a change.
    EXPECT_TRUE(changes.empty());
}

TEST_F(InternetReachabilityTest, AnEmptyAddressSendsNothing) {
    probe.link.clear();
    probe.Initialize();
    Seconds(2.0);
    EXPECT_TRUE(probe.Initialized());
    EXPECT_FALSE(probe.hasInternet);
    EXPECT_EQ(server.TotalHits(), 0);
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
    // Several passes fit into two seconds, yet the empty setting is logged once.
    EXPECT_EQ(Count(log.crash, "the setting _link of InternetReachability is empty"), 1);
}

}  // namespace
}  // namespace services::testing

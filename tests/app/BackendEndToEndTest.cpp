/*
 * Sends one player data request from the running game to an HTTP server on the loopback interface
 * and checks both ends: the JSON handed to the callback and the body the server received. The
 * shipped configuration has no address for it, so the test first points the selected environment
 * at that server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "GameFixture.h"
#include "engine/net/LoopbackServer.h"
#include "services/backend/ClientTimeTracker.h"
#include "services/backend/EndpointsConfigVariable.h"
#include "services/backend/GetPlayerDataRequest.h"
#include "services/backend/WebRequestManager.h"

namespace app {
namespace {

class BackendEndToEndTest : public testing::GameFixture {
protected:
    // Sleeps 1 ms after each frame, so a limit of 600 gives the exchange at least 0.6 s of real
    // time as well as 600 frames. done() is asked once more at the end, so a success in the last
    // frame counts.
    bool RunSlowlyUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            E().Loop().RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
};

TEST_F(BackendEndToEndTest, APlayerDataReadGoesThroughTheRunningGame) {
    auto* config = Asset<services::EndpointsConfigVariable>(services::EndpointsConfigVariable::ASSET_NAME);
    ASSERT_NE(config, nullptr);
    // Shipped: production selected, its URLs empty, so nothing would go out.
    EXPECT_EQ(config->Environment(), services::EnvironmentType::PRODUCTION);
    EXPECT_EQ(config->PlayerDataURL(), "");
    ASSERT_TRUE(RunSlowlyUntil([] { return Screen() == "MainMenuState"; }, 600));

    testing_support::LoopbackServer server;
    server.SetRoute("/apiPlayerData/v1/playerData/getPlayerData", {200, R"({"level":7})", "application/json"});
    // PlayerDataURL() answers for the selected environment, PRODUCTION, so the production field is
    // the one to set. The base stops before getPlayerData, which the request has to add to meet
    // the route above.
    config->prodPlayerDataURL = server.Url("/apiPlayerData/v1/playerData/");

    std::optional<engine::Json::Value> read;
    bool called = false;
    auto request = std::make_shared<services::GetPlayerDataRequest>(
        config->PlayerDataURL(), "tok", engine::Json::Value{{"id", "p1"}},
        [&](const std::optional<engine::Json::Value>& data) {
            called = true;
            read = data;
        });
    request->Queue();
    ASSERT_TRUE(RunSlowlyUntil([&] { return called; }, 600));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ((*read)["level"], 7);
    ASSERT_EQ(server.Arrivals().size(), 1u);
    EXPECT_EQ(server.Arrivals()[0].body, R"({"id":"p1"})");

    // The sender and its clock are kept across scene loads.
    for (engine::Component* c : std::initializer_list<engine::Component*>{
             services::WebRequestManager::Instance(), services::ClientTimeTracker::Instance()}) {
        EXPECT_TRUE(c->Owner()->IsKeptAcrossLoads()) << c->Owner()->Name();
    }
}

}  // namespace
}  // namespace app

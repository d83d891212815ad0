/*
 * Runs requests through QueueOnBackgroundTask against the fixture's server and checks both what
 * the request reports and what becomes of the platform task that carries it. A test finds that
 * task through the runner's LastTaskId, so it has to read the id before another task is started.
 * The cases are an answer, an expiry, an invoke for an id that belongs to no request, and a
 * request that fails before a task exists.
 */
#include "services/backend/BackgroundTaskWebRequestManager.h"

#include <gtest/gtest.h>

#include "services/backend/BackendFixture.h"

namespace services {
namespace {

using testing::HookRecorder;
using testing::Outcomes;

// A request whose player id cannot be a path segment builds no processor.
class PlayerRequest : public RestAuthenticatedRequest {
public:
    PlayerRequest(const std::string& urlTemplate, std::string_view playerId)
        : RestAuthenticatedRequest(EngineHTTPMethods::Post, urlTemplate, "tok") {
        SetPlayerUrl(urlTemplate, playerId);
    }
};

class BackgroundTaskWebRequestManagerTest : public testing::BackendFixture {
protected:
    static platform::BackgroundTaskRunner& Runner() { return platform::BackgroundTaskRunner::Instance(); }
};

TEST_F(BackgroundTaskWebRequestManagerTest, AnAnswerCompletesWithElapsed100AndStopsTheTask) {
    server.SetRoute("/x", {200});
    auto r = std::make_shared<HookRecorder>(server.Url("/x"));
    Outcomes heard;
    heard.Watch(*r);
    r->QueueOnBackgroundTask();
    const std::int32_t task = Runner().LastTaskId();
    EXPECT_TRUE(Runner().IsRunning(task));
    ASSERT_TRUE(Until([&] { return r->IsDisposed(); }));
    EXPECT_EQ(heard.seen, std::vector<std::string>{"complete 200"});
    // The exact comparison works because this path reports a constant 100 and not a measured time.
    EXPECT_EQ(heard.times, std::vector<float>{100.f});
    EXPECT_EQ(r->hooks, std::vector<std::string>{"success"});
    EXPECT_FALSE(Runner().IsRunning(task));
    EXPECT_EQ(BackgroundTaskWebRequestManager::Instance()->RunningCount(), 0u);
}

TEST_F(BackgroundTaskWebRequestManagerTest, AnExpiredTaskGivesTheExpiryError) {
    server.SetRoute("/held", Held());
    auto r = std::make_shared<HookRecorder>(server.Url("/held"));
    std::vector<std::string> errors;
    r->OnError([&](const AbstractRequestError& e) { errors.push_back(e.ToString()); });
    r->QueueOnBackgroundTask();
    ASSERT_TRUE(Arrived(1));
    // The error is checked with no frame in between, so it has to be raised inside the expiry call
    // itself.
    ASSERT_TRUE(Runner().ExpireForTests(Runner().LastTaskId()));
    EXPECT_EQ(errors, std::vector<std::string>{"services::ProtocolError- ErrorMessage: Task running this WebRequest expired."});
    EXPECT_TRUE(r->IsDisposed());
    EXPECT_EQ(engine::HttpClient::Main().OpenTransfers(), 0);
    server.ReleaseHeld();
    // The answer is let go only after the expiry, and these frames give it time to come in. The
    // hook list must still hold the single error.
    Frames(30);
    EXPECT_EQ(r->hooks, std::vector<std::string>{"error -3"});
}

TEST_F(BackgroundTaskWebRequestManagerTest, AnInvokeForAnUnknownIdStopsThatTask) {
    BackgroundTaskWebRequestManager* sender = BackgroundTaskWebRequestManager::Instance();
    // This task is started by hand on the manager's callbacks, so no request was queued for its
    // id.
    const std::int32_t task =
        Runner().Start(100, [sender](std::int32_t id) { sender->OnInvoke(id); }, [sender](std::int32_t id) { sender->OnExpire(id); });
    EXPECT_TRUE(Runner().IsRunning(task));
    Frames(12);
    EXPECT_FALSE(Runner().IsRunning(task));
}

TEST_F(BackgroundTaskWebRequestManagerTest, AMisformedRequestFailsAtOnceWithoutATask) {
    auto r = std::make_shared<PlayerRequest>(server.Url("/leaderboard/{0}"), "..");
    Outcomes heard;
    heard.Watch(*r);
    // An unchanged last id after queueing shows that no task was started.
    const std::int32_t before = Runner().LastTaskId();
    r->QueueOnBackgroundTask();
    EXPECT_EQ(heard.seen, std::vector<std::string>{"error -3"});
    EXPECT_EQ(Runner().LastTaskId(), before);
    EXPECT_TRUE(r->IsDisposed());
}

}  // namespace
}  // namespace services

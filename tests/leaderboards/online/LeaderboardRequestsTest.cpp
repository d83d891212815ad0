// The board calls against a loopback leaderboard service: what each sends and
// how every kind of outcome reaches its callback.

#include <gtest/gtest.h>

#include "services/backend/BackendFixture.h"

#include "leaderboards/online/CountPlayersRequest.h"
#include "leaderboards/online/FlushAllRequest.h"
#include "leaderboards/online/GetPlayerStatsRequest.h"
#include "leaderboards/online/GetPlayersByRankRequest.h"
#include "leaderboards/online/GivePointsDataValidator.h"
#include "leaderboards/online/GivePointsRequest.h"
#include "leaderboards/online/SetPointsRequest.h"
#include "leaderboards/online/ZamrockGameConfig_Leaderboard.h"
#include "services/backend/EndpointsConfigVariable.h"

namespace leaderboards {
namespace {

using services::testing::BackendFixture;
using Route = services::testing::LoopbackServer::Route;

// One test searches the console log for this text, so it must be something that would not turn up
// there by chance.
constexpr const char* kToken = "test-session-token";

class LeaderboardRequestsTest : public BackendFixture {
protected:
    void SetUp() override {
        // The base set-up goes first because the server whose address is used next belongs to it.
        BackendFixture::SetUp();
        // The request paths are appended to this address, which is why the routes below all start
        // with /api/.
        endpoints.prodLeaderboardURL = server.Url("/api/");
        config.endpointsConfigVariable = &endpoints;
    }
    std::string Prefix() const { return config.FunctionsEndpoint(); }

    // Sends `request` and runs frames until its callback has run.
    template <class R>
    void Send(const std::shared_ptr<R>& request, const bool& answered) {
        request->Queue();
        ASSERT_TRUE(Until([&] { return answered; }));
    }

    // The config keeps a pointer to this member. Being declared first, it is destroyed after the
    // config.
    services::EndpointsConfigVariable endpoints;
    ZamrockGameConfig_Leaderboard config;
};

TEST_F(LeaderboardRequestsTest, EachCallSendsItsMethodPathBodyAndBearer) {
    for (const char* path : {"/api/leaderboard/p1/givePoints", "/api/leaderboard/p1/setPoints",
                             "/api/leaderboard/countPlayers", "/api/leaderboard/getBetween", "/api/leaderboard/p1",
                             "/api/core/flushall"})
        server.SetRoute(path, Route(200, "[]"));
    // Members are dumped in the order they are added, so these lines must match the expected text:
    // key, country, score.
    services::RequestBody body = services::RequestBody::object();
    body["key"] = "Week";
    body["country"] = "FR";
    body["score"] = 12;
    // The callbacks are null, since this test looks at what arrives at the server and not at the
    // answers. All five POST calls get the same body, which shows that they pass it on unchanged,
    // whatever its members.
    std::vector<std::shared_ptr<services::WebRequest>> sent = {
        std::make_shared<GivePointsRequest>(Prefix(), "p1", kToken, body, nullptr),
        std::make_shared<SetPointsRequest>(Prefix(), "p1", kToken, body, nullptr),
        std::make_shared<CountPlayersRequest>(Prefix(), kToken, body, nullptr),
        std::make_shared<GetPlayersByRankRequest>(Prefix(), kToken, body, nullptr),
        std::make_shared<GetPlayerStatsRequest>(Prefix(), "p1", kToken, body, nullptr),
        std::make_shared<FlushAllRequest>(Prefix(), kToken),
    };
    // The requests are queued from the background and may arrive in any order, so the checks look
    // each one up by path.
    for (auto& r : sent) r->QueueOnBackgroundTask();
    ASSERT_TRUE(Arrived(6));

    struct Expect {
        const char* path;
        const char* method;
        const char* body;
    };
    // The flush is the one GET and has no body, but it must carry the bearer header like the
    // others.
    const Expect expected[] = {
        {"/api/leaderboard/p1/givePoints", "POST", R"({"key":"Week","country":"FR","score":12})"},
        {"/api/leaderboard/p1/setPoints", "POST", R"({"key":"Week","country":"FR","score":12})"},
        {"/api/leaderboard/countPlayers", "POST", R"({"key":"Week","country":"FR","score":12})"},
        {"/api/leaderboard/getBetween", "POST", R"({"key":"Week","country":"FR","score":12})"},
        {"/api/leaderboard/p1", "POST", R"({"key":"Week","country":"FR","score":12})"},
        {"/api/core/flushall", "GET", ""},
    };
    for (const Expect& e : expected) {
        auto arrival = At(e.path);
        // The check stops the test before a missing arrival is dereferenced.
        ASSERT_TRUE(arrival) << e.path;
        EXPECT_EQ(arrival->method, e.method) << e.path;
        EXPECT_EQ(arrival->body, e.body) << e.path;
        EXPECT_EQ(Header(*arrival, "Authorization"), std::vector<std::string>{std::string("Bearer ") + kToken}) << e.path;
    }
    // The token has to reach the server in the header without being written to the console log.
    for (const auto& line : log.console) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(LeaderboardRequestsTest, APlayerIdStaysOnePathSegment) {
    // The route is set under the decoded path, which is what the server matches; `target` keeps
    // the text as it was sent.
    server.SetRoute("/api/leaderboard/a/b?c/givePoints", Route(200));
    bool answered = false;
    auto request = std::make_shared<GivePointsRequest>(Prefix(), "a/b?c", kToken, services::RequestBody::object(),
                                                       [&](const auto&) { answered = true; });
    Send(request, answered);
    const auto arrivals = server.Arrivals();
    ASSERT_EQ(arrivals.size(), 1u);
    // The slash becomes %2F and the question mark %3F. Left as they are, the slash would split the
    // id into two segments, and the question mark would turn the rest, givePoints included, into a
    // query.
    EXPECT_EQ(arrivals[0].target, "/api/leaderboard/a%2Fb%3Fc/givePoints");
    EXPECT_EQ(arrivals[0].path, "/api/leaderboard/a/b?c/givePoints");
}

TEST_F(LeaderboardRequestsTest, GivePointsOutcomes) {
    int unauthorised = 0;
    // The counter is never set back between cases, so unauthorisedAfter is a running total: it
    // stays 0 for 200, 404 and 500 and becomes 1 with 401.
    services::RestAuthenticatedRequest::OnUnauthorizedExceptionEvent().Add([&] { ++unauthorised; });
    struct Case {
        int status;
        int code;
        bool data;
        int unauthorisedAfter;
    };
    // An HTTP status is passed on as the response code, also when it is an error, and the data is
    // true for 200 alone.
    const Case cases[] = {{200, 200, true, 0}, {404, 404, false, 0}, {500, 500, false, 0}, {401, 401, false, 1}};
    for (const Case& c : cases) {
        // Setting the same path again replaces the previous answer, so each case gets its own
        // status.
        server.SetRoute("/api/leaderboard/p/givePoints", Route(c.status));
        std::optional<LeaderboardResponse<bool>> got;
        bool answered = false;
        auto request = std::make_shared<GivePointsRequest>(Prefix(), "p", kToken, services::RequestBody::object(),
                                                           [&](const auto& r) {
                                                               got = r;
                                                               answered = true;
                                                           });
        Send(request, answered);
        ASSERT_TRUE(got) << c.status;
        EXPECT_EQ(got->ResponseCode(), c.code) << c.status;
        EXPECT_EQ(got->Data(), c.data) << c.status;
        EXPECT_EQ(unauthorised, c.unauthorisedAfter) << c.status;
    }
}

TEST_F(LeaderboardRequestsTest, NoConnectionAndCancelWhileQueuedGiveTheirCodes) {
    // Starting a server and stopping it gives a well-formed address at which nothing listens any
    // more, so the connection is refused.
    services::testing::LoopbackServer closed;
    const std::string closedPrefix = closed.Url("/api/");
    closed.Stop();
    std::vector<int> codes;
    std::vector<bool> data;
    // All three requests share this callback, so the order of the codes is the order in which they
    // finished.
    auto record = [&](const LeaderboardResponse<bool>& r) {
        codes.push_back(r.ResponseCode());
        data.push_back(r.Data());
    };
    auto refused = std::make_shared<SetPointsRequest>(closedPrefix, "p", kToken, services::RequestBody::object(), record);
    refused->Queue();
    ASSERT_TRUE(Until([&] { return codes.size() == 1; }));
    // No HTTP status exists when the connection fails, so the code is the negative -2.
    EXPECT_EQ(codes, std::vector<int>{-2});

    // One emitter starts one request per frame: the second waits in the queue.
    server.SetRoute("/api/leaderboard/p/setPoints", Held());
    // The first request gets an answer that is held back, which keeps it unfinished while the
    // second is cancelled.
    auto first = std::make_shared<SetPointsRequest>(Prefix(), "p", kToken, services::RequestBody::object(), record);
    auto second = std::make_shared<SetPointsRequest>(Prefix(), "p", kToken, services::RequestBody::object(), record);
    first->Queue();
    second->Queue();
    // No frame runs between queueing and cancelling, so the second request has not started yet.
    second->Cancel();
    // A cancelled request still calls back, with -1, and does so before the first, which is
    // waiting for its answer.
    ASSERT_TRUE(Until([&] { return codes.size() == 2; }));
    EXPECT_EQ(codes.back(), -1);
    server.ReleaseHeld();
    ASSERT_TRUE(Until([&] { return codes.size() == 3; }));
    EXPECT_EQ(codes.back(), 200);
    // In order of finishing these are the refused, the cancelled and the released request; the
    // last alone succeeded.
    EXPECT_EQ(data, (std::vector<bool>{false, false, true}));
}

TEST_F(LeaderboardRequestsTest, CountAnswers) {
    struct Case {
        int status;
        const char* body;
        int code;
        int count;
    };
    // A 200 whose body is not a usable int gives -4 and a count of -1; 99999999999 is a number but
    // exceeds the 2147483647 of a 32-bit int. With an error status the body is not used: 500 with
    // "7" still gives -1. A count of 0 is a proper answer, distinct from -1.
    const Case cases[] = {
        {200, "1234", 200, 1234}, {200, "0", 200, 0},   {200, "abc", -4, -1},
        {200, "", -4, -1},        {200, "99999999999", -4, -1}, {404, "", 404, -1},
        {500, "7", 500, -1},
    };
    for (const Case& c : cases) {
        server.SetRoute("/api/leaderboard/countPlayers", Route(c.status, c.body));
        std::optional<LeaderboardResponse<int>> got;
        // The callback copies the response into `got`, which is also what ends the wait below.
        auto request = std::make_shared<CountPlayersRequest>(Prefix(), kToken, services::RequestBody::object(),
                                                             [&](const auto& r) { got = r; });
        request->Queue();
        ASSERT_TRUE(Until([&] { return got.has_value(); })) << c.body;
        EXPECT_EQ(got->ResponseCode(), c.code) << c.body;
        EXPECT_EQ(got->Data(), c.count) << c.body;
    }
}

TEST_F(LeaderboardRequestsTest, RangeAnswers) {
    struct Case {
        const char* body;
        int code;
        int entries;
        int errorLines;
    };
    // "data" may be an object or be left out, as the two entries of the first row show. A lone
    // object in place of the array, a rank written as text, "data" holding an array and text that
    // is not JSON each give -4 and one line in the crash log.
    const Case cases[] = {
        {R"([{"rank":3,"user":"u3","score":"000000000042","data":{"username":"Ann"}},{"rank":4,"user":"u4","score":"1"}])",
         200, 2, 0},
        {"[]", 200, 0, 0},
        {R"({"rank":3,"user":"u3","score":"1"})", -4, -1, 1},
        {R"([{"rank":"3","user":"u3","score":"1"}])", -4, -1, 1},
        {R"([{"rank":3,"user":"u3","score":"1","data":[1]}])", -4, -1, 1},
        {"not json", -4, -1, 1},
    };
    for (const Case& c : cases) {
        server.SetRoute("/api/leaderboard/getBetween", Route(200, c.body));
        // The log keeps growing through the loop, so each case compares the count with the one
        // taken before it.
        const auto before = Count(log.crash, GetPlayersByRankRequest::PARSE_ERROR_PREFIX);
        std::optional<LeaderboardResponse<LeaderboardUserEntries>> got;
        auto request = std::make_shared<GetPlayersByRankRequest>(Prefix(), kToken, services::RequestBody::object(),
                                                                 [&](const auto& r) { got = r; });
        request->Queue();
        ASSERT_TRUE(Until([&] { return got.has_value(); })) << c.body;
        EXPECT_EQ(got->ResponseCode(), c.code) << c.body;
        // No list is written as -1 to tell it from an empty one, which is 0. The size is cast to
        // int so that both fit the signed comparison.
        EXPECT_EQ(got->Data() ? static_cast<int>(got->Data()->size()) : -1, c.entries) << c.body;
        EXPECT_EQ(Count(log.crash, GetPlayersByRankRequest::PARSE_ERROR_PREFIX) - before, c.errorLines) << c.body;
    }
}

TEST_F(LeaderboardRequestsTest, OnePlayerAnswers) {
    struct Case {
        int status;
        const char* body;
        int code;
        const char* user;
    };
    // Here "data" is a string that itself contains JSON, and the entry is accepted. This call
    // expects a single object, so an array gives -4 even with one valid entry in it; the range
    // call is the other way round.
    const Case cases[] = {
        {200, R"({"rank":7,"user":"me","score":"5","data":"{\"username\":\"Me\"}"})", 200, "me"},
        {200, R"([{"rank":7,"user":"me","score":"5"}])", -4, ""},
        {404, "", 404, ""},
    };
    for (const Case& c : cases) {
        server.SetRoute("/api/leaderboard/me", Route(c.status, c.body));
        // The outer optional tells whether the callback has run, the inner one whether the answer
        // held a player.
        std::optional<LeaderboardResponse<std::optional<LeaderboardUserEntry>>> got;
        auto request = std::make_shared<GetPlayerStatsRequest>(Prefix(), "me", kToken, services::RequestBody::object(),
                                                               [&](const auto& r) { got = r; });
        request->Queue();
        ASSERT_TRUE(Until([&] { return got.has_value(); })) << c.body;
        EXPECT_EQ(got->ResponseCode(), c.code) << c.body;
        // An answer without a player is compared as an empty user, as in the last two rows.
        EXPECT_EQ(got->Data() ? got->Data()->user : "", c.user) << c.body;
    }
    // Unlike the range call, this one writes nothing to the crash log when the answer has the
    // wrong shape.
    EXPECT_TRUE(log.crash.empty());
}

}  // namespace
}  // namespace leaderboards

/*
 * Checks how request URLs are put together and how the player data requests turn an answer into a
 * callback. The URL tests call the builders directly and compare text; the request tests set a
 * route on the fixture's server, queue the request and wait until it is disposed. Parse failures
 * are looked for in two places, the crash log and the analytics events. A stopped server stands
 * for a backend that cannot be reached.
 */
#include "services/backend/Endpoints.h"

#include <gtest/gtest.h>

#include "services/backend/BackendFixture.h"
#include "services/backend/EndpointsConfigVariable.h"
#include "services/backend/GenericRestRequest.h"
#include "services/backend/GetPlayerDataRequest.h"
#include "services/backend/GetSelectedPlayerDataRequest.h"
#include "services/backend/SavePlayerDataRequest.h"

namespace services {
namespace {

using testing::LoopbackServer;
using testing::Outcomes;

// What a leaderboard request does with its player id.
class PlayerRequest : public RestAuthenticatedRequest {
public:
    PlayerRequest(const std::string& base, RequestType type, std::string_view playerId)
        : RestAuthenticatedRequest(EngineHTTPMethods::Post, Endpoints::GetEndpoint(base, type), "tok") {
        // The base class was given the URL with its {0} still in place, so GetUrl() returns the
        // template that the id is put into. This has to come after the base constructor has stored
        // it.
        SetPlayerUrl(GetUrl(), playerId);
    }
};

class EndpointsTest : public testing::BackendFixture {};

TEST_F(EndpointsTest, JoinsBaseAndPathWithOneSlash) {
    struct Case {
        const char* base;
        RequestType type;
        const char* url;
    };
    // The first two rows differ only in the base's trailing slash and must give the same URL.
    // GivePointsToPlayer keeps its {0} here; the player id is filled in by a separate step.
    const Case cases[] = {
        {"https://api.example/apiPlayerData/v1/playerData/", RequestType::SavePlayerData,
         "https://api.example/apiPlayerData/v1/playerData/savePlayerData"},
        {"https://api.example/apiPlayerData/v1/playerData", RequestType::SavePlayerData,
         "https://api.example/apiPlayerData/v1/playerData/savePlayerData"},
        {"https://api.example/lb/", RequestType::GivePointsToPlayer, "https://api.example/lb/leaderboard/{0}/givePoints"},
        {"https://api.example/lb", RequestType::Flush, "https://api.example/lb/core/flushall"},
        {"https://api.example/lb", RequestType::GetSelectedPlayerData, "https://api.example/lb/getSelectedPlayerData"},
    };
    for (const Case& c : cases) EXPECT_EQ(Endpoints::GetEndpoint(c.base, c.type), c.url) << c.base;
    EXPECT_TRUE(log.crash.empty());
}

TEST_F(EndpointsTest, AnUnknownTypeIsLoggedAndGivesNoUrl) {
    // The log line carries the raw number, so the bad value can be found from the log alone.
    EXPECT_EQ(Endpoints::GetEndpoint("https://api.example/", static_cast<RequestType>(42)), "");
    EXPECT_EQ(Count(log.crash, "Could not find an endpoint for RequestType: 42"), 1);
}

TEST_F(EndpointsTest, APlayerIdIsOneEncodedSegment) {
    // Letters, digits and - _ . ~ pass unchanged, and other characters are percent-encoded byte by
    // byte in UTF-8. The percent sign is encoded too, so an id that already looks encoded is not
    // taken as such: %20 becomes %2520. The ids "." and ".." give no URL because they have a
    // special meaning as path segments, while "..." is an ordinary name.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"abc-_.~9", "x/abc-_.~9/y"},
        {"a/b?c", "x/a%2Fb%3Fc/y"},
        {"%20 é", "x/%2520%20%C3%A9/y"},
        {"...", "x/.../y"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
    };
    for (const auto& [id, url] : cases) EXPECT_EQ(Endpoints::WithPlayerId("x/{0}/y", id), url) << id;

    // The route is set in decoded form, but the recorded target below keeps the encoding. That
    // shows the slash inside the id travelling as %2F and not splitting the path.
    server.SetRoute("/leaderboard/a/b?c/givePoints", {200});
    auto good = std::make_shared<PlayerRequest>(server.Url("/"), RequestType::GivePointsToPlayer, "a/b?c");
    auto bad = std::make_shared<PlayerRequest>(server.Url("/"), RequestType::GivePointsToPlayer, "..");
    Outcomes goodHeard, badHeard;
    goodHeard.Watch(*good);
    badHeard.Watch(*bad);
    good->Queue();
    bad->Queue();
    ASSERT_TRUE(Until([&] { return good->IsDisposed() && bad->IsDisposed(); }));
    // Two requests were queued but one arrived: the id ".." ends in an error before anything is
    // sent.
    ASSERT_EQ(server.Arrivals().size(), 1u);
    EXPECT_EQ(server.Arrivals()[0].target, "/leaderboard/a%2Fb%3Fc/givePoints");
    EXPECT_EQ(goodHeard.seen, std::vector<std::string>{"complete 200"});
    EXPECT_EQ(badHeard.seen, std::vector<std::string>{"error -3"});
}

TEST_F(EndpointsTest, TheShippedDefaultsNeverNameARealHost) {
    EndpointsConfigVariable config;
    EXPECT_EQ(config.Environment(), EnvironmentType::PRODUCTION);
    EXPECT_EQ(config.PlayerDataURL(), "");
    config.selectedEnvironment = EnvironmentType::DEVELOPMENT;
    for (const std::string* url : {&config.LeaderboardURL(), &config.RedisUserDataURL(), &config.PlayerDataURL()}) {
        // A search with rfind from position 0 can match only at the start, so this is a test for a
        // prefix.
        EXPECT_EQ(url->rfind("https://", 0), 0u) << *url;
        // The .example domain is reserved for documentation, so these defaults do not point at a
        // live service.
        EXPECT_NE(url->find(".example/"), std::string::npos) << *url;
    }
    EXPECT_EQ(config.RedisUserDataURL(), config.LeaderboardURL() + "user/");
    for (const std::string* url :
         {&config.localServerLeaderboardURL, &config.localServerRedisUserDataURL, &config.localServerPlayerDataURL})
        EXPECT_EQ(url->rfind("http://127.0.0.1:", 0), 0u) << *url;
    EXPECT_FALSE(config.UseLocalServer());
}

TEST_F(EndpointsTest, PlayerDataReadGivesTheObjectOrNone) {
    struct Case {
        const char* name;
        int status;
        const char* body;
        std::optional<std::string> data;  // as compact JSON
        // The expected number of new crash log lines, and also of new analytics events.
        int parseLogs;
    };
    // An array or plain text counts as a parse failure and is logged once. A null or empty body
    // means that there is no data, so the callback gets none and nothing is logged. With 404 and
    // 500 the body is a valid object, yet it must not be handed over.
    const Case cases[] = {
        {"object", 200, R"({"coins":5,"level":3})", std::string(R"({"coins":5,"level":3})"), 0},
        {"array", 200, "[1,2]", std::nullopt, 1},
        {"plain text", 200, "hello", std::nullopt, 1},
        {"null", 200, "null", std::nullopt, 0},
        {"empty", 200, "", std::nullopt, 0},
        {"not found", 404, R"({"coins":5})", std::nullopt, 0},
        {"server error", 500, R"({"coins":5})", std::nullopt, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "/case" + std::to_string(++n);
        server.SetRoute(path + "/getPlayerData", {c.status, c.body, "application/json"});
        // Both counts keep growing through the loop, so each case compares the difference and not
        // the total.
        const int logsBefore = Count(log.crash, GetPlayerDataRequest::PARSE_LOG_PREFIX);
        const int eventsBefore = AnalyticsCount("cloud_storage_parse_exception");
        std::vector<std::optional<std::string>> given;
        auto r = std::make_shared<GetPlayerDataRequest>(server.Url(path), "tok", RequestBody::object(),
                                                        [&](const std::optional<engine::Json::Value>& data) {
                                                            given.push_back(data ? std::optional(engine::Json::Dump(*data))
                                                                                 : std::nullopt);
                                                        });
        r->Queue();
        ASSERT_TRUE(Until([&] { return r->IsDisposed(); })) << c.name;
        // Comparing the whole list also checks that the callback ran exactly once, with a value or
        // without.
        EXPECT_EQ(given, std::vector<std::optional<std::string>>{c.data}) << c.name;
        EXPECT_EQ(Count(log.crash, GetPlayerDataRequest::PARSE_LOG_PREFIX) - logsBefore, c.parseLogs) << c.name;
        EXPECT_EQ(AnalyticsCount("cloud_storage_parse_exception") - eventsBefore, c.parseLogs) << c.name;
    }
}

TEST_F(EndpointsTest, SelectedPlayerDataPairsTheLocalCopyWithTheCloudOne) {
    server.SetRoute("/getSelectedPlayerData", {200, R"({"level":9})", "application/json"});
    engine::Json::Value local = {{"level", 4}};
    std::vector<std::string> given;
    auto callback = [&](const std::optional<engine::Json::Value>& l, const std::optional<engine::Json::Value>& c) {
        given.push_back((l ? engine::Json::Dump(*l) : "none") + " " + (c ? engine::Json::Dump(*c) : "none"));
    };
    auto ok = std::make_shared<GetSelectedPlayerDataRequest>(server.Url("/"), "tok", local, RequestBody::object(), callback);
    local["level"] = 5;  // the request keeps its own copy
    ok->Queue();
    ASSERT_TRUE(Until([&] { return ok->IsDisposed(); }));
    // The same route now answers with an array, which is valid JSON but not an object.
    server.SetRoute("/getSelectedPlayerData", {200, "[]", "application/json"});
    auto bad = std::make_shared<GetSelectedPlayerDataRequest>(server.Url("/"), "tok", local, RequestBody::object(), callback);
    bad->Queue();
    ASSERT_TRUE(Until([&] { return bad->IsDisposed(); }));
    // When the cloud answer cannot be read, the callback gets neither side: the local copy is held
    // back as well, although it was available.
    EXPECT_EQ(given, (std::vector<std::string>{R"({"level":4} {"level":9})", "none none"}));
    EXPECT_EQ(Count(log.crash, GetSelectedPlayerDataRequest::PARSE_LOG_PREFIX), 1);
}

TEST_F(EndpointsTest, SaveAndGenericRequestsReportEveryOutcome) {
    // Taking a URL from a server and then stopping it gives an address where nothing answers.
    LoopbackServer closed;
    const std::string closedUrl = closed.Url("/");
    closed.Stop();
    server.SetRoute("/ok/savePlayerData", {200});
    server.SetRoute("/ok/generic", {200});
    server.SetRoute("/missing/generic", {404});
    struct Case {
        std::string base;
        bool success;
    };
    const std::vector<Case> cases = {{server.Url("/ok/"), true}, {server.Url("/missing/"), false}, {closedUrl, false}};
    for (const Case& c : cases) {
        int saved = 0;
        std::vector<bool> processors;
        auto save = std::make_shared<SavePlayerDataRequest>(c.base, "tok", RequestBody{{"k", 1}}, [&] { ++saved; });
        auto generic = GenericRestRequest::GetRequest(EngineHTTPMethods::Post, c.base + "generic", "tok", nullptr,
                                                      [&](IWebRequestProcessor* p) { processors.push_back(p != nullptr); });
        save->Queue();
        generic->Queue();
        ASSERT_TRUE(Until([&] { return save->IsDisposed() && generic->IsDisposed(); })) << c.base;
        // The save callback takes no argument and runs once in all three cases, so a caller cannot
        // tell from it whether the data was stored.
        EXPECT_EQ(saved, 1) << c.base;
        // A processor is passed whenever an answer came, 404 included, and is null for the closed
        // server. A non-null processor therefore does not mean success; IsSuccess() below is false
        // for the 404 too.
        EXPECT_EQ(processors, std::vector<bool>{c.base != closedUrl}) << c.base;
        EXPECT_EQ(generic->IsSuccess(), c.success) << c.base;
    }
}

}  // namespace
}  // namespace services

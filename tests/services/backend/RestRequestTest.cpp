/*
 * Checks the request classes on their own, without a server or the manager. Answers are faked with
 * a processor that knows nothing but its status, and are passed straight to HandleRequestResponse,
 * which picks the hooks and handlers to run; errors go in through HandleRequestError. Other tests
 * cover ids, the JSON body, emitter names, session headers and the reading of a response into a
 * struct. A handler runs inside the call that delivers the answer, so results are compared right
 * after it.
 */
#include "services/backend/RestRequest.h"

#include <gtest/gtest.h>

#include "services/backend/BackendFixture.h"

#include "services/backend/AbstractRequestError.h"
#include "services/backend/DeletePlayerDataRequest.h"
#include "services/backend/GenericRestRequest.h"
#include "services/backend/RestAuthenticatedRequest.h"

namespace services {
namespace {

// An exchange that answered with `status`, for dispatching without a network.
class AnsweredProcessor final : public IWebRequestProcessor {
public:
    explicit AnsweredProcessor(int status) : status_(status) {}
    std::int32_t RequestId() const override { return 0; }
    void SetRequestId(std::int32_t) override {}
    engine::HttpRequest* GetEngineWebRequest() override { return nullptr; }
    // The co_return makes this a coroutine that finishes without waiting for a frame.
    engine::Routine SendWebRequest() override { co_return; }
    std::string GetURI() const override { return {}; }
    std::optional<std::string> GetError() const override { return std::nullopt; }
    std::int32_t GetStatusCode() const override { return status_; }
    std::string GetResponseBody() const override { return {}; }
    std::optional<ResponseHeaders> GetResponseHeaders() const override { return std::nullopt; }
    std::optional<std::vector<std::string>> GetResponseHeader(const std::string&) const override { return std::nullopt; }
    std::string GetResponseHeadersString() const override { return {}; }
    bool HasResponseHeader(const std::string&) const override { return false; }
    std::int32_t GetResponseUtf8Length() const override { return 0; }
    std::int64_t GetResponseByteLength() const override { return 0; }
    // This holds for every status, so a request under test has to route by GetStatusCode() and not
    // by this flag.
    bool IsSuccess() const override { return true; }
    bool HasErrors() const override { return false; }
    bool IsComplete() const override { return true; }
    void Dispose() override {}

private:
    int status_;
};

TEST(RestRequestTest, IdsRiseByOnePerRequestOfAnyKind) {
    RestRequest a(EngineHTTPMethods::Get, "https://a.example/");
    GenericRestRequest b(EngineHTTPMethods::Post, "https://b.example/", "t", {});
    DeletePlayerDataRequest c("https://c.example/", "t");
    // The first id has only a lower bound, because earlier tests in the same process may have used
    // some. The other two must follow it without a gap, in the order of construction.
    EXPECT_GE(a.RequestId, 1);
    EXPECT_EQ(b.RequestId, a.RequestId + 1);
    EXPECT_EQ(c.RequestId, b.RequestId + 1);
}

TEST(RestRequestTest, BodyIsCompactJsonInInsertionOrderKeepingNulls) {
    RestRequest empty(EngineHTTPMethods::Post, "https://a.example/");
    // A missing body is nullopt, not an empty text and not "null".
    EXPECT_FALSE(empty.GetRequestBody().has_value());

    RequestBody body = RequestBody::object();
    body["z"] = 1;
    body["a"] = nullptr;
    body["m"] = {{"k", "v"}};
    RestRequest full(EngineHTTPMethods::Post, "https://a.example/", nullptr, &body);
    // The order z, a, m is the order of insertion; a container sorted by key would give a, m, z.
    EXPECT_EQ(full.GetRequestBody().value_or(""), R"({"z":1,"a":null,"m":{"k":"v"}})");

    // The request keeps its own copy.
    body["late"] = 2;
    EXPECT_EQ(full.GetRequestBody().value_or(""), R"({"z":1,"a":null,"m":{"k":"v"}})");
}

TEST(RestRequestTest, EmitterNameIsTheUrlTextBeforeItsFirstSlash) {
    struct Case {
        const char* url;
        std::optional<std::string> given;
        const char* expected;
    };
    const Case cases[] = {
        {"https://one.example/a", std::nullopt, "https:"},
        {"https://two.example/b/c", std::nullopt, "https:"},
        {"http://127.0.0.1:8080/x", std::nullopt, "http:"},
        {"leaderboard/abc/givePoints", std::nullopt, "leaderboard"},
        {"", std::nullopt, ""},
        {"https://one.example/a", std::string("mine"), "mine"},
    };
    for (const Case& c : cases) {
        RestRequest r(EngineHTTPMethods::Get, c.url, nullptr, nullptr, c.given);
        EXPECT_EQ(r.GetEmitterName(), c.expected) << c.url;
    }
}

TEST(RestRequestTest, SessionWritesTheThreeHeadersOnceAndNeverShowsTheToken) {
    RequestHeaders extra;
    extra.Set("X-Trace", "7");
    RestAuthenticatedRequest r(EngineHTTPMethods::Post, "https://api.example/save", "first-token", &extra);
    r.SetSession("tok");
    EXPECT_EQ(r.Session(), "tok");
    // One header of the caller's plus the three of the session make 4. The constructor was already
    // given a token, so SetSession has to overwrite its headers and not add a second set.
    ASSERT_EQ(r.headerDictionary.size(), 4u);
    EXPECT_EQ(*r.headerDictionary.Find("X-Trace"), "7");
    EXPECT_EQ(*r.headerDictionary.Find("Content-Type"), "application/json");
    EXPECT_EQ(*r.headerDictionary.Find("User-Agent"), "");
    EXPECT_EQ(*r.headerDictionary.Find("Authorization"), "Bearer tok");

    const std::string text = r.ToString();
    // The search would also find the first token, since "first-token" contains "tok". The printed
    // header shows *** in its place.
    EXPECT_EQ(text.find("tok"), std::string::npos) << text;
    EXPECT_EQ(text, "RestRequest " + std::to_string(r.RequestId) +
                        ", Method=Post, Url=https://api.example/save, \nBody , \nHeader "
                        R"({"X-Trace":"7","Content-Type":"application/json","User-Agent":"","Authorization":"Bearer ***"})");
}

TEST(RestRequestTest, StatusReachesItsHook) {
    struct Case {
        int status;
        std::vector<std::string> hooks;
        int unauthorised;
    };
    // The success hook is for 200 alone: 201 goes to the fail hook like a 500. A 401 runs the fail
    // hook and raises the static event as well.
    const Case cases[] = {
        {200, {"success"}, 0}, {404, {"empty"}, 0}, {401, {"fail"}, 1},
        {201, {"fail"}, 0},    {500, {"fail"}, 0},  {403, {"fail"}, 0},
    };
    for (const Case& c : cases) {
        int unauthorised = 0;
        // The event is static and outlives this loop, while the listener refers to a local
        // counter. It must be removed before the counter goes out of scope.
        const int sub = RestAuthenticatedRequest::OnUnauthorizedExceptionEvent().Add([&] { ++unauthorised; });
        testing::HookRecorder r;
        AnsweredProcessor answer(c.status);
        r.HandleRequestResponse(answer, 0.5f);
        RestAuthenticatedRequest::OnUnauthorizedExceptionEvent().Remove(sub);
        EXPECT_EQ(r.hooks, c.hooks) << c.status;
        EXPECT_EQ(unauthorised, c.unauthorised) << c.status;
    }
    // An error takes a separate way in and reaches the error hook with its code, here -2.
    testing::HookRecorder r;
    r.HandleRequestError(NoConnectionError());
    EXPECT_EQ(r.hooks, std::vector<std::string>{"error -2"});
}

TEST(RestRequestTest, HandlersRunInTheOrderAdded) {
    testing::HookRecorder r;
    // The handler added without a status hears every answer. The request's own success hook runs
    // ahead of the handlers added here.
    r.On([&](IWebRequestProcessor&, float) { r.hooks.push_back("first 200"); }, 200)
        .On([&](IWebRequestProcessor&, float) { r.hooks.push_back("second 200"); }, std::vector<int>{200, 201})
        .On([&](IWebRequestProcessor&, float) { r.hooks.push_back("any"); });
    AnsweredProcessor ok(200);
    r.HandleRequestResponse(ok, 0.f);
    EXPECT_EQ(r.hooks, (std::vector<std::string>{"success", "first 200", "second 200", "any"}));

    r.hooks.clear();
    AnsweredProcessor created(201);
    r.HandleRequestResponse(created, 0.f);
    // 201 has its own entry now, so the default (OnFail) is passed over.
    EXPECT_EQ(r.hooks, (std::vector<std::string>{"second 200", "any"}));
}

TEST(RestRequestTest, DisposedRequestTakesNoListenerAndHearsNothing) {
    RestRequest r(EngineHTTPMethods::Get, "https://a.example/");
    int heard = 0;
    r.Default([&](IWebRequestProcessor&, float) { ++heard; });
    r.Dispose();
    // Adding listeners after disposal is allowed and still returns the request for chaining, but
    // the listeners are dropped. The one added before disposal must stay silent too.
    r.On([&](IWebRequestProcessor&, float) { ++heard; }).Default([&](IWebRequestProcessor&, float) { ++heard; });
    r.OnError([&](const AbstractRequestError&) { ++heard; });
    // No handler is set for 500 in particular, so on a live request this status would fall to the
    // default handler.
    AnsweredProcessor answer(500);
    r.HandleRequestResponse(answer, 0.f);
    r.HandleRequestError(CancelledError());
    EXPECT_TRUE(r.IsDisposed());
    EXPECT_EQ(heard, 0);
}

TEST(RestRequestTest, ErrorsPrintTheirClassAndMessage) {
    struct Case {
        std::unique_ptr<AbstractRequestError> error;
        const char* text;
        const char* code;
    };
    // The message part is left out when the message is empty, as for CancelledError(""). Errors
    // raised on the client side have negative codes, while ResponseStatusError uses the HTTP
    // status, so BadGateway prints 502.
    Case cases[] = {
        {std::make_unique<ProtocolError>("Misformed request."), "services::ProtocolError- ErrorMessage: Misformed request.", "-3"},
        {std::make_unique<NoConnectionError>(), "services::NoConnectionError", "-2"},
        {std::make_unique<CancelledError>(""), "services::CancelledError", "-1"},
        {std::make_unique<ResponseStatusError>(ResponseStatusCodes::BadGateway, "x"),
         "services::ResponseStatusError- ErrorMessage: x", "502"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error->ToString(), c.text);
        EXPECT_EQ(c.error->GetErrorCodeStr(), c.code);
    }
}

struct Score {
    // The defaults differ from all values in the test texts, so an untouched field can be told
    // from a filled one.
    int points = -1;
    std::string name = "unset";
};
// A missing key leaves its field as it was. Points is read before name, and the test below relies
// on that order when reading name fails.
void from_json(const engine::Json::Value& j, Score& s) {
    if (j.contains("points")) s.points = j.at("points").get<int>();
    if (j.contains("name")) s.name = j.at("name").get<std::string>();
}

// The using declaration makes TryApplyResponse callable from the test.
class ReadingRequest : public RestRequest {
public:
    ReadingRequest() : RestRequest(EngineHTTPMethods::Get, "https://a.example/") {}
    using RestRequest::TryApplyResponse;
};

TEST(RestRequestTest, TryApplyResponseFillsWhatTheTextHoldsAndSkipsNulls) {
    ReadingRequest r;
    Score s;
    // The null is dropped before the struct is read, so name counts as missing and keeps its
    // default.
    EXPECT_TRUE(r.TryApplyResponse(R"({"points":12,"name":null})", s));
    EXPECT_EQ(s.points, 12);
    EXPECT_EQ(s.name, "unset");

    // With false the null stays in and reaches the read of name as a string, which fails. Points
    // was already set to 13 by then, so a false result does not mean that the target is unchanged.
    JsonReaderSettings keepNulls{false};
    EXPECT_FALSE(r.TryApplyResponse(R"({"points":13,"name":null})", s, &keepNulls));
    EXPECT_EQ(s.points, 13);  // filled as far as it got

    // Text that is not JSON and JSON of the wrong type both come back as false; no exception
    // reaches the caller.
    EXPECT_FALSE(r.TryApplyResponse("{not json", s));
    EXPECT_FALSE(r.TryApplyResponse(R"({"points":"many"})", s));
}

}  // namespace
}  // namespace services

/*
 * Drives single exchanges through the processor without a request object or the manager around it.
 * Each network test builds a processor, runs its SendWebRequest routine on the main scheduler and
 * then reads the result from the processor or from what the server recorded. The point that runs
 * through them is that an HTTP error status is still an answer, while a refused or failed
 * connection is an error. The last two tests check static text helpers and need no server.
 */
#include "services/backend/EngineWebRequestProcessor.h"

#include <gtest/gtest.h>

#include "engine/net/HttpRequest.h"
#include "services/backend/BackendFixture.h"

namespace services {
namespace {

using testing::LoopbackServer;

class EngineWebRequestProcessorTest : public testing::BackendFixture {
protected:
    // Sends on the routine scheduler, as the manager does, and waits.
    void Send(IWebRequestProcessor& p) {
        engine::RoutineScheduler::Main().Start(p.SendWebRequest());
        // A failed ASSERT returns from this helper only, so the calling test would still run its
        // next lines.
        ASSERT_TRUE(Until([&] { return p.IsComplete(); })) << p.GetURI();
    }
};

TEST_F(EngineWebRequestProcessorTest, UploadsOnlyABodyOfAtLeastOneByte) {
    server.SetRoute("/raw", {200});
    struct Case {
        const char* name;
        std::optional<std::string> text;  // through the text form; nullopt with bytes uses the byte form
        std::string bytes;
        const char* body;
        const char* contentType;
    };
    // The text form sends application/json and the byte form sends the form type. Where the body
    // is absent or empty, no content type is recorded either.
    const Case cases[] = {
        {"absent body", std::nullopt, "", "", ""},
        {"empty body", std::string(), "", "", ""},
        {"two bytes", std::string("{}"), "", "{}", "application/json"},
        {"form bytes", std::nullopt, "a=1", "a=1", "application/x-www-form-urlencoded"},
    };
    for (const Case& c : cases) {
        // Hits add up over the loop, so the wait below is for one more than before, and the last
        // arrival is then this case's own.
        const int before = server.TotalHits();
        std::unique_ptr<EngineWebRequestProcessor> p;
        // The row without text or bytes goes through the text form with nullopt. The row with an
        // empty string has a text, so it takes the same form, and both must end up without a body.
        if (c.text || c.bytes.empty())
            p = std::make_unique<EngineWebRequestProcessor>(server.Url("/raw"), c.text, EngineHTTPMethods::Post, nullptr,
                                                            TextEncoding::Utf8, 10);
        else
            p = std::make_unique<EngineWebRequestProcessor>(server.Url("/raw"), c.bytes, EngineHTTPMethods::Post,
                                                            nullptr, 10);
        Send(*p);
        ASSERT_TRUE(Arrived(before + 1)) << c.name;
        const auto a = server.Arrivals().back();
        EXPECT_EQ(a.method, "POST") << c.name;
        EXPECT_EQ(a.body, c.body) << c.name;
        EXPECT_EQ(a.contentType, c.contentType) << c.name;
    }
}

TEST_F(EngineWebRequestProcessorTest, AContentTypeHeaderTakesTheUploadsPlace) {
    server.SetRoute("/raw", {200});
    RequestHeaders headers;
    headers.Set("Content-Type", "application/json; charset=utf-8");
    EngineWebRequestProcessor p(server.Url("/raw"), std::string(R"({"a":1})"), EngineHTTPMethods::Put, &headers,
                                TextEncoding::Utf8, 10);
    Send(p);
    ASSERT_TRUE(Arrived(1));
    const auto a = server.Arrivals().back();
    EXPECT_EQ(a.method, "PUT");
    // The list holds all values sent under the name, so one entry proves that the given header
    // replaced the default type and was not added to it.
    EXPECT_EQ(Header(a, "Content-Type"), std::vector<std::string>{"application/json; charset=utf-8"});
}

TEST_F(EngineWebRequestProcessorTest, AnErrorStatusIsAnAnswerWithItsBodyAndHeaders) {
    server.SetRoute("/fail", {500, "broken \xE2\x82\xAC", "text/plain", {{"X-One", "v"}}});
    EngineWebRequestProcessor p(server.Url("/fail"), EngineHTTPMethods::Get, 10);
    Send(p);
    // Success here means that an answer came in. A caller that cares about the 500 has to look at
    // the status code.
    EXPECT_TRUE(p.IsSuccess());
    EXPECT_FALSE(p.HasErrors());
    EXPECT_EQ(p.GetStatusCode(), 500);
    EXPECT_EQ(p.GetResponseBody(), "broken \xE2\x82\xAC");
    // The text before the euro sign takes 7 bytes and the sign takes 3 in UTF-8, which makes 10.
    // Counted in UTF-16 units the sign is 1, which makes 8.
    EXPECT_EQ(p.GetResponseByteLength(), 10);
    EXPECT_EQ(p.GetResponseUtf8Length(), 8);
    EXPECT_EQ(p.GetResponseHeader("X-One"), std::vector<std::string>{"v"});
    EXPECT_FALSE(p.GetResponseHeader("X-None").has_value());
    const auto headers = p.GetResponseHeaders();
    ASSERT_TRUE(headers.has_value());
    for (const auto& [name, values] : *headers) EXPECT_EQ(values.size(), 1u) << name;
    EXPECT_NE(p.GetResponseHeadersString().find(R"("X-One":["v"])"), std::string::npos) << p.GetResponseHeadersString();
}

TEST_F(EngineWebRequestProcessorTest, NoAnswerIsAnErrorAndARefusalEndsTheSendAtOnce) {
    LoopbackServer closed;
    const std::string url = closed.Url("/gone");
    closed.Stop();
    EngineWebRequestProcessor refusedPort(url, EngineHTTPMethods::Get, 10);
    Send(refusedPort);
    EXPECT_FALSE(refusedPort.IsSuccess());
    EXPECT_TRUE(refusedPort.HasErrors());
    EXPECT_TRUE(refusedPort.GetError().has_value());

    // Plain http beyond loopback is refused before any transfer opens.
    EngineWebRequestProcessor refusedUrl("http://backend.example/x", EngineHTTPMethods::Get, 10);
    const auto handle = engine::RoutineScheduler::Main().Start(refusedUrl.SendWebRequest());
    // The check comes right after Start with no frame in between, so the routine must have ended
    // inside that call.
    EXPECT_FALSE(engine::RoutineScheduler::Main().IsRunning(handle));
    EXPECT_TRUE(refusedUrl.HasErrors());
}

TEST(EngineWebRequestProcessorTextTest, MethodTexts) {
    // A value outside the enumerators gives an empty text and does not fail.
    const std::pair<EngineHTTPMethods, const char*> cases[] = {
        {EngineHTTPMethods::Get, "GET"},       {EngineHTTPMethods::Head, "HEAD"},
        {EngineHTTPMethods::Post, "POST"},     {EngineHTTPMethods::Put, "PUT"},
        {EngineHTTPMethods::Create, "CREATE"}, {EngineHTTPMethods::Delete, "DELETE"},
        {static_cast<EngineHTTPMethods>(9), ""},
    };
    for (const auto& [method, text] : cases) EXPECT_EQ(EngineWebRequestProcessor::GetHTTPMethod(method), text);
}

TEST(EngineWebRequestProcessorTextTest, LengthCountsSixteenBitUnits) {
    // Code points above U+FFFF need two units, hence 2 for the emoji. The literal "\xFF" "a" is
    // split because a is a hex digit and would otherwise be read as part of the escape.
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xC3\xA9", 1},               // é
        {"\xE2\x82\xAC", 1},           // €
        {"\xF0\x9F\x98\x80", 2},       // an emoji: a surrogate pair
        {"\xFF" "a", 2},               // a bad byte reads as one replacement character
        {"\xE2\x82", 2},               // a cut sequence: each byte replaced
    };
    for (const auto& [text, units] : cases) EXPECT_EQ(EngineWebRequestProcessor::Utf16Length(text), units) << text;
}

}  // namespace
}  // namespace services

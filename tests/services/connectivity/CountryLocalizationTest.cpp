/*
 * Runs CountryLocalization against a loopback address and checks what it answers, caches and
 * writes to the code and name variables. Most tests use the callback form through Ask, which
 * collects the answers in a vector; one uses the awaitable form and polls its result. Network
 * answers arrive while frames run, so the tests step frames until one is recorded, whereas a
 * cached answer is there when the call returns.
 */
#include "services/connectivity/CountryLocalization.h"

#include "framework/variables/StringVariable.h"
#include "framework/variables/StringVariable_Configurable.h"
#include "services/connectivity/ConnectivityFixture.h"

namespace services::testing {
namespace {

using Route = testing_support::LoopbackServer::Route;

class CountryLocalizationTest : public ConnectivityFixture {
protected:
    void SetUp() override {
        ConnectivityFixture::SetUp();
        country.countryCodeVariable = &code;
        country.countryNameVariable = &name;
        country.apiURL = &url;
        url.SetValue(server.Url("/geo"));
    }

    // Calls CalculateMyCountry and records each answer.
    struct Answer {
        bool success;
        // No value means failure, which is not the same as a value that is an empty string.
        std::optional<std::string> code;
    };
    // The callback keeps a reference to the vector, so the vector must live until the answer
    // arrives. Collecting answers, rather than setting a flag, also exposes a callback that runs
    // twice.
    void Ask(std::vector<Answer>& into) {
        country.CalculateMyCountry([&into](bool ok, std::optional<std::string> c) { into.push_back({ok, c}); });
    }

    // The variables and the address come before the object that points to them, so they are
    // destroyed after it.
    framework::StringVariable code, name;
    framework::StringVariable_Configurable url;
    CountryLocalization country{"CountryLocalization"};
};

TEST_F(CountryLocalizationTest, AnAnswerIsStoredCachedAndUpperCased) {
    struct Row {
        const char* answer;
        const char* storedCode;
        const char* storedName;
        bool gdpr;
    };
    const Row rows[] = {
        {R"({"countryCode":"DE","country":"Germany","ip":"x"})", "DE", "Germany", true},
        {R"({"countryCode":"de","country":"Germany"})", "DE", "Germany", true},
        {R"({"countryCode":"US","country":"United States"})", "US", "United States", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // Without this, the second row would be answered from the first row's cache and its own
        // route would never be asked.
        country.ClearCacheForTests();
        server.SetRoute("/geo", {200, row.answer, "application/json"});
        std::vector<Answer> answers;
        Ask(answers);
        ASSERT_TRUE(Until([&] { return !answers.empty(); }));
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].success);
        // For the second row the server sends "de", and "DE" must reach the callback, the variable
        // and CountryCode alike.
        EXPECT_EQ(answers[0].code, row.storedCode);
        EXPECT_EQ(code.Value(), row.storedCode);
        EXPECT_EQ(name.Value(), row.storedName);
        EXPECT_EQ(country.CountryCode(), row.storedCode);
        EXPECT_EQ(country.IsGDPR(), row.gdpr);
    }
    // Cached: the next caller is answered at once, without a request.
    const int hits = server.Hits("/geo");
    std::vector<Answer> again;
    Ask(again);
    ASSERT_EQ(again.size(), 1u);
    // "US" comes from the last row, the only one cached since the last clear.
    EXPECT_EQ(again[0].code, "US");
    EXPECT_EQ(server.Hits("/geo"), hits);
}

TEST_F(CountryLocalizationTest, FailuresStoreAndCacheNothing) {
    // Filled in beforehand, so a failure that blanked or replaced the stored values would show.
    code.SetValue("FR");
    name.SetValue("France");
    // A server error, then a missing, an empty and a malformed code (a digit in "D3"), and last a
    // body that is not JSON.
    const Route rows[] = {
        {500, "geo service down"},
        {200, R"({"country":"Germany"})", "application/json"},
        {200, R"({"countryCode":"","country":"Nowhere"})", "application/json"},
        {200, R"({"countryCode":"D3","country":"Bad"})", "application/json"},
        {200, "not json"},
    };
    for (const Route& route : rows) {
        SCOPED_TRACE(route.body);
        server.SetRoute("/geo", route);
        std::vector<Answer> answers;
        Ask(answers);
        ASSERT_TRUE(Until([&] { return !answers.empty(); }));
        EXPECT_FALSE(answers[0].success);
        EXPECT_FALSE(answers[0].code);
        // Still empty after each row; a cached failure would also answer the next row without
        // using its route.
        EXPECT_EQ(country.CountryCode(), "");
        EXPECT_FALSE(country.IsGDPR());
        EXPECT_EQ(code.Value(), "FR");
        EXPECT_EQ(name.Value(), "France");
    }
}

TEST_F(CountryLocalizationTest, TwoEarlyCallersShareTheFirstAnswer) {
    server.SetRoute("/geo", {200, R"({"countryCode":"NO","country":"Norway"})", "application/json", {}, 0.2});
    std::vector<Answer> first, second;
    Ask(first);
    // No frame has run since the first call, so nothing is cached yet and this one sends its own
    // request: two hits, but one answer per caller.
    Ask(second);
    ASSERT_TRUE(Until([&] { return server.Hits("/geo") == 2 && engine::HttpClient::Main().OpenTransfers() == 0; }));
    // Two more frames give an extra callback the chance to run, which would make either size 2.
    Frames(2);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].code, "NO");
    EXPECT_EQ(second[0].code, "NO");
}

TEST_F(CountryLocalizationTest, TheAwaitableFormAnswersFailureAtOnceAndTimesOutEmpty) {
    server.SetRoute("/geo", {500, "down"});
    auto failed = country.CalculateMyCountryAsync();
    ASSERT_TRUE(Until([&] { return failed->done.IsSet(); }));
    // Now() is the game clock, so this shows that the failure ended the wait itself and not the
    // time-out.
    EXPECT_LT(Now(), 2.0);  // not after the ten seconds
    EXPECT_FALSE(failed->code);

    // Slower than the time-out on the game clock: "" first, cached when it lands.
    testing_support::LoopbackServer::Route late{200, R"({"countryCode":"IS","country":"Iceland"})", "application/json"};
    // A held answer stays back until ReleaseHeld, so the 606 frames below pass the time-out with
    // the request still open.
    late.held = true;
    server.SetRoute("/geo", late);
    auto slow = country.CalculateMyCountryAsync();
    Seconds(10.1);
    ASSERT_TRUE(slow->done.IsSet());
    // A time-out gives an empty string, while the failed request above gave no value at all.
    EXPECT_EQ(slow->code, std::string());
    EXPECT_EQ(country.CountryCode(), "");
    server.ReleaseHeld();
    // Timing out does not drop the request: the late answer still fills the cache and the
    // variable.
    ASSERT_TRUE(Until([&] { return country.CountryCode() == "IS"; }));
    EXPECT_EQ(code.Value(), "IS");
    auto cached = country.CalculateMyCountryAsync();
    EXPECT_TRUE(cached->done.IsSet());
    EXPECT_EQ(cached->code, "IS");
}

TEST_F(CountryLocalizationTest, AnEmptyAddressSendsNothing) {
    url.SetValue("");
    std::vector<Answer> answers;
    Ask(answers);
    Ask(answers);
    Frames(2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].success);
    EXPECT_EQ(server.TotalHits(), 0);
    // Two calls, one line: the empty setting is logged the first time only, though both callers
    // get an answer.
    EXPECT_EQ(Count(log.crash, "the setting _apiURL of CountryLocalization"), 1);
}

}  // namespace
}  // namespace services::testing

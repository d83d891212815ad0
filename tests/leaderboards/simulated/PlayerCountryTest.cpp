/*
 * Checks how the answer of a country lookup reaches the player's entry in a simulated leaderboard.
 * The fixture points the lookup at a local test server and hands it to the leaderboard store,
 * which is enabled last, once its fields and texts are set. A test picks the server's route first,
 * then raises the all-systems event and reads the player's entry. Initialize builds the list, so
 * there is no current user before it, and the order of Initialize and the event is what the tests
 * vary.
 */
#include <gtest/gtest.h>

#include "framework/variables/StringVariable.h"
#include "framework/variables/StringVariable_Configurable.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "services/connectivity/ConnectivityFixture.h"
#include "services/connectivity/CountryLocalization.h"

namespace leaderboards {
namespace {

class PlayerCountryTest : public services::testing::ConnectivityFixture {
protected:
    void SetUp() override {
        ConnectivityFixture::SetUp();
        auto& assets = E().Assets();
        country = assets.Create<services::CountryLocalization>("CountryLocalization");
        country->countryCodeVariable = assets.Create<framework::StringVariable>("Country_Code");
        country->countryNameVariable = assets.Create<framework::StringVariable>("Country_Name");
        country->apiURL = assets.Create<framework::StringVariable_Configurable>("GeoIpUrl");
        country->apiURL->SetValue(server.Url("/geo"));
        store = assets.Create<FakeLeaderboardCaching>("FakeLeaderboardCaching");
        store->countryLocalization = country;
        store->onAllSystemsInitialized = assets.Create<framework::SimpleEvent>("OnAllMainSystemsInitialized");
        store->entries = assets.Create<LeaderboardFakeUsersVariable>("Entries");
        store->cachingInitialized = assets.Create<framework::BoolVariable>("Built");
        store->leaderboardStartPosition = assets.Create<framework::IntVariable_Configurable>("S");
        store->leaderboardStartPosition->SetValue(3);
        store->SetNamesText("Ann\nBob\n");
        // The countries text lists only DE, so an FR on the player's entry has to come from the
        // served answer.
        store->SetCountriesText("Germany,DE\n");
        store->Enable();
    }
    // Raises the all-systems event and waits for the lookup to end.
    void AllSystemsReady() {
        // Counted before the event is raised, so requests left from earlier cannot end the wait.
        const int before = server.Hits("/geo");
        store->onAllSystemsInitialized->Invoke();
        ASSERT_TRUE(Until([&] { return server.Hits("/geo") > before; }));
        // A hit only shows that the request reached the server; these frames give the answer time
        // to be handled.
        Frames(5);
    }
    services::CountryLocalization* country = nullptr;
    FakeLeaderboardCaching* store = nullptr;
};

TEST_F(PlayerCountryTest, TheFoundCountryBecomesThePlayersWithoutMarkingTheList) {
    store->Initialize();
    // Starts from a list with no unsaved change, so a dirty mark afterwards could only come from
    // the lookup.
    store->entries->Serialize();  // saved
    // The code is served in lower case and expected as FR, so it is upper-cased on its way to the
    // entry.
    server.SetRoute("/geo", {200, R"({"countryCode":"fr","country":"France"})", "application/json"});
    AllSystemsReady();
    EXPECT_EQ(store->CurrentUser()->countryCode, "FR");
    EXPECT_FALSE(store->CurrentUser()->isNpc);
    EXPECT_FALSE(store->entries->IsDirty()) << "the code goes out with the next save of the list";
}

TEST_F(PlayerCountryTest, AFailedLookupChangesNothing) {
    store->Initialize();
    // A code set beforehand tells an untouched entry from one that was cleared.
    store->CurrentUser()->countryCode = "DE";
    server.SetRoute("/geo", {500, "{}", "application/json"});
    AllSystemsReady();
    EXPECT_EQ(store->CurrentUser()->countryCode, "DE");
}

TEST_F(PlayerCountryTest, AnAnswerBeforeAnyListMakesNoEntry) {
    server.SetRoute("/geo", {200, R"({"countryCode":"FR","country":"France"})", "application/json"});
    // The event comes before Initialize here, so the answer finds no list to write to and is not
    // kept for the entry built later.
    AllSystemsReady();
    EXPECT_EQ(store->CurrentUser(), nullptr);
    EXPECT_TRUE(store->Entries().empty());
    store->Initialize();
    EXPECT_EQ(store->CurrentUser()->countryCode, "") << "a first build starts without a country";
}

}  // namespace
}  // namespace leaderboards

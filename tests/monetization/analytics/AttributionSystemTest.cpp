/*
 * Checks how AttributionSystem starts the attribution client, reacts to a reported tracker and
 * turns revenue into a conversion value. Build wires the system to stored variables and to an SDK
 * component holding the settings, and the tests change those before calling Initialize. Results
 * are read from the client's records, the log and the analytics client's user properties. Tracker
 * reports reach the system through Poll, so tests that depend on one must call it first.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../MonetizationFixture.h"
#include "framework/variables/StringArrayVariable.h"
#include "monetization/analytics/AttributionSystem.h"
#include "platform/AttributionSettings.h"

namespace monetization {
namespace {

using platform::AttributionClient;

class AttributionSystemTest : public testing::MonetizationFixture {
protected:
    void Build() override {
        country = Stored<framework::StringVariable>("Country_Code", "Country_Code");
        revenue = Stored<AdRevenueDataVariable>("AdRevenueData", "AdRevenueData");
        iap = Stored<framework::FloatVariable>("IAPRevenueData", "IAPRevenueData");
        payToEarn = Stored<framework::BoolVariable>("IsPayToEarnUser", "IsPayToEarnUser");
        networks = Stored<framework::StringArrayVariable>("PayToEarnNetworks", "PayToEarnNetworks");
        // The mix of spellings serves the tracker test: the tracker is lowered before the search
        // but these fragments are not, so one with capitals cannot match.
        networks->SetValue({"paynet", "PlayEarn", "", "net"});
        settings = Assets().Create<platform::AttributionSettings>("AttributionSettings");
        settings->sdk.appToken = "token1";
        settings->sdk.appSecret = "very-secret-value";
        settings->urlStrategy = "Default";
        // The component holds a pointer to the settings, so what a test changes after Build still
        // counts when Initialize runs.
        engine::NewObject("Attribution")->AddComponent<platform::AttributionSdk>()->settings = settings;
        system = Assets().Create<AttributionSystem>("AttributionSystem");
        system->countryVariable = country;
        system->adRevenueData = revenue;
        system->iapRevenueData = iap;
        system->isPayToEarnUser = payToEarn;
        system->payToEarnNetworks = networks;
    }
    static std::vector<nlohmann::ordered_json> Calls(const std::string& call) {
        std::vector<nlohmann::ordered_json> out;
        for (auto& r : AttributionClient::Instance().Records())
            if (r["call"] == call) out.push_back(r);
        return out;
    }

    framework::StringVariable* country = nullptr;
    AdRevenueDataVariable* revenue = nullptr;
    framework::FloatVariable* iap = nullptr;
    framework::BoolVariable* payToEarn = nullptr;
    framework::StringArrayVariable* networks = nullptr;
    platform::AttributionSettings* settings = nullptr;
    AttributionSystem* system = nullptr;
};

TEST_F(AttributionSystemTest, TheSavedCountryChoosesTheUrlStrategy) {
    // The codes "de", "DE", "IN" and "us" expect the same strategy, so neither the country nor its
    // letter case makes a difference among them.
    const std::pair<const char*, const char*> cases[] = {
        {"", "default"}, {"de", "india"}, {"DE", "india"}, {"IN", "india"}, {"us", "india"}};
    for (const auto& [saved, strategy] : cases) {
        AttributionClient::Instance().Clear();
        country->SetValue(saved);
        // The system is still initialized from the previous case, so it is reset before it starts
        // again. With the records cleared as well, exactly one start must follow.
        system->Reset();
        system->Initialize();
        EXPECT_TRUE(system->Initialized()) << saved;
        const auto starts = Calls("start");
        ASSERT_EQ(starts.size(), 1u) << saved;
        EXPECT_EQ(starts[0]["url_strategy"], strategy) << saved;
        EXPECT_EQ(starts[0]["app_token"], "token1");
        EXPECT_EQ(Calls("third_party_sharing").at(0)["enabled"], true);
    }
}

TEST_F(AttributionSystemTest, NotStartingManuallyLeavesTheClientAlone) {
    // Skipping the start must still leave the system initialized, or whatever waits for it would
    // go on waiting.
    settings->startManually = false;
    system->Initialize();
    EXPECT_TRUE(system->Initialized());
    EXPECT_TRUE(AttributionClient::Instance().Records().empty());
}

TEST_F(AttributionSystemTest, TheSecretNeverReachesARecordTheFileOrTheLog) {
    const auto file = folder.path() / AttributionClient::kFileName;
    AttributionClient::Instance().SetFile(file);
    system->Initialize();
    Frame();
    AttributionClient::Instance().Poll();
    AttributionClient::Instance().SetFile({});
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"call\":\"start\""), std::string::npos);
    // These two finds show that the start was written and that a secret had been set. Without
    // them, the missing text below could simply mean an empty file.
    EXPECT_NE(text.find("\"app_secret_set\":true"), std::string::npos);
    EXPECT_EQ(text.find("very-secret-value"), std::string::npos);
    for (const auto& r : AttributionClient::Instance().Records())
        EXPECT_EQ(r.dump().find("very-secret-value"), std::string::npos);
    for (const auto* lines : {&log.crash, &log.console})
        for (const auto& l : *lines) EXPECT_EQ(l.find("very-secret-value"), std::string::npos) << l;
    EXPECT_EQ(AttributionClient::Instance().GetAdid(), "");
}

TEST_F(AttributionSystemTest, TrackerNamesMarkPayToEarnPlayersByLowerCaseFragments) {
    system->Initialize();
    struct Case {
        std::optional<std::string> tracker;
        bool marked;
    };
    const Case cases[] = {
        {std::nullopt, false},
        {"Organic", false},
        {"Big_PayNet", true},    // "paynet" is in its lower-case form
        {"PlayEarn ads", false}, // "PlayEarn" has capitals: never matches
        {"Ads network", true},   // "net"
    };
    for (const Case& c : cases) {
        // The flag and the user property are both cleared, since a marked case comes before one
        // that must stay unmarked.
        payToEarn->SetValue(false);
        platform::AnalyticsClient::Instance().Clear();
        AttributionClient::Instance().FireAttribution(
            c.tracker ? std::optional<platform::Attribution>({*c.tracker, ""}) : std::nullopt);
        // Firing only queues the report; the listener runs during Poll, so the checks have to come
        // after it.
        AttributionClient::Instance().Poll();
        const std::string name = c.tracker.value_or("<none>");
        EXPECT_EQ(payToEarn->Value(), c.marked) << name;
        EXPECT_EQ(platform::AnalyticsClient::Instance().UserProperty("pay_to_earn_user"),
                  c.marked ? std::optional<std::string>("true") : std::nullopt)
            << name;
        bool logged = false;
        for (const auto& l : log.crash) logged = logged || l.ends_with("Attribution tracker: " + c.tracker.value_or(""));
        EXPECT_TRUE(logged) << name;
    }
}

TEST_F(AttributionSystemTest, AfterStartTheStandInReportsTheTrackerOfItsSettings) {
    settings->sdk.standInTrackerName = "Organic";
    system->Initialize();
    // The count of 1 is the single tracker report that the start left waiting.
    EXPECT_EQ(AttributionClient::Instance().Poll(), 1);
    bool logged = false;
    for (const auto& l : log.crash) logged = logged || l.find("Attribution tracker: Organic") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(AttributionSystemTest, ConversionValueFromAllRevenue) {
    // Below 0.5 the value is the hundredths, cut and not rounded: 0.499 gives 49. From 0.5 to 1 it
    // rises by one per tenth, starting at 51, so 0.59 is still 51 and 0.95 gives 55. Above that
    // the steps grow wider, and from 20 on it stays at 63.
    const std::pair<float, int> cases[] = {{0.f, 0},    {0.499f, 49}, {0.5f, 51},  {0.59f, 51}, {0.6f, 52},
                                           {0.95f, 55}, {1.f, 56},    {4.5f, 59},  {5.f, 60},   {12.f, 61},
                                           {19.9f, 62}, {20.f, 63},   {25.f, 63}};
    for (const auto& [total, value] : cases) {
        iap->SetValue(total);
        EXPECT_EQ(system->GetConversionValue(), value) << total;
    }
    iap->SetValue(0.2f);
    // Purchases give 0.2 and ads 0.35. Both lie under 0.5 alone, so 51 is reached only if they are
    // added together. No Initialize is needed, as the value is worked out when asked for.
    revenue->AddRevenue(RevenueType::Rewarded, 0.35);  // together 0.55
    EXPECT_EQ(system->GetConversionValue(), 51);
}

TEST_F(AttributionSystemTest, ListensToTheRevenueRecordFromStartToReset) {
    system->Initialize();
    EXPECT_EQ(revenue->Record().OnRevenueChanged.Count(), 1u);
    system->Reset();
    // A listener left behind would be joined by another at the next Initialize, and one change in
    // revenue would then be handled twice.
    EXPECT_EQ(revenue->Record().OnRevenueChanged.Count(), 0u);
}

}  // namespace
}  // namespace monetization

/*
 * Checks how the best loaded ad unit is picked and how a unit list takes its value from remote
 * config. The pick is tested on plain structs through accessor functions. The list is tested as an
 * asset: each text is set under its key, Sync is called, and either the whole list is replaced or
 * the old one stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/runtime/LogCapture.h"
#include "monetization/ads/AdUnitsVariableConfigurable.h"
#include "platform/RemoteConfigClient.h"

namespace monetization {
namespace {

// Holds just the two facts the pick needs; the lambdas passed to HighestPriorityLoaded read them.
struct FakeAd {
    int priority;
    bool loaded;
};

TEST(AdUnitsTest, TheBestLoadedUnitIsTheHighestPriorityAndTheEarlierOnATie) {
    struct Case { const char* name; std::vector<FakeAd> ads; int expected; };  // -1: none
    const Case cases[] = {
        {"tie goes to the earlier", {{1, false}, {3, true}, {3, true}}, 1},
        {"higher priority later wins", {{1, true}, {2, false}, {5, true}}, 2},
        {"lower one when the higher are not loaded", {{5, false}, {4, false}, {1, true}}, 2},
        {"negative priorities compare too", {{-3, true}, {-1, true}}, 1},
        {"none loaded", {{5, false}, {1, false}}, -1},
        {"no units", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FakeAd> ads = c.ads;
        FakeAd* best = HighestPriorityLoaded(
            ads, [](const FakeAd& a) { return a.loaded; }, [](const FakeAd& a) { return a.priority; });
        // The result points into the vector, so subtracting its start gives the index. No loaded
        // unit gives a null pointer, written here as -1.
        EXPECT_EQ(best ? static_cast<int>(best - ads.data()) : -1, c.expected);
    }
}

TEST(AdUnitsTest, RemoteTextReplacesTheWholeListOnlyWhenItIsTheListsJson) {
    engine::Engine::Reset();
    framework::testing::LogCapture log;
    auto& remote = platform::RemoteConfigClient::Instance();
    auto* list = engine::Engine::Current().Assets().Create<AdUnitsVariableConfigurable>("Units");
    list->SetKey("ad_units_interstitial");
    // The fields are priority, the high-CPM flag, the Android id and the iOS id. Id() is expected
    // to give the Android one here.
    const AdUnits stored{{{3, true, "keep-a", "ios-a"}, {1, false, "keep-b", ""}}};
    struct Case { const char* name; const char* text; std::vector<std::string> ids; bool logged; };
    // Empty text and an empty object differ: the first keeps the stored list without a log entry,
    // while the second is a valid list with no units and clears it. Text that cannot be read as a
    // list keeps the stored one and is logged.
    const Case cases[] = {
        {"empty keeps", "", {"keep-a", "keep-b"}, false},
        {"not JSON keeps", "{adUnits:", {"keep-a", "keep-b"}, true},
        {"not an object keeps", "[1]", {"keep-a", "keep-b"}, true},
        {"null keeps", "null", {"keep-a", "keep-b"}, true},
        {"a field of the wrong kind keeps", R"({"adUnits": [{"priority": "high"}]})", {"keep-a", "keep-b"}, true},
        {"list not an array keeps", R"({"adUnits": {}})", {"keep-a", "keep-b"}, true},
        {"valid replaces whole", R"({"adUnits": [{"priority": 2, "android_applovin": "new"}]})", {"new"}, false},
        {"no list is an empty list", R"({})", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh copy of the stored list, since an earlier valid text may
        // have replaced it.
        list->SetValue(std::make_shared<AdUnits>(stored));
        log.crash.clear();
        remote.SetValuesForTest({{"ad_units_interstitial", c.text}});
        list->Sync(false);
        std::vector<std::string> ids;
        for (const AdUnit& u : list->Units()) ids.push_back(u.Id());
        EXPECT_EQ(ids, c.ids);
        ASSERT_EQ(log.crash.size(), c.logged ? 1u : 0u);
        if (c.logged) {
            // The log entry has to name the key, so that a bad remote text can be traced to its
            // setting.
            EXPECT_NE(log.crash[0].find("ad_units_interstitial"), std::string::npos) << log.crash[0];
        }
    }
    // A unit without is_high_cpm is an ordinary one; the other fields keep their defaults.
    remote.SetValuesForTest({{"ad_units_interstitial", R"({"adUnits": [{"priority": 4, "android_applovin": "x"}]})"}});
    list->Sync(false);
    EXPECT_EQ(list->Units().at(0), (AdUnit{4, false, "x", ""}));
    // The saved text reads back the same list.
    list->SetValue(std::make_shared<AdUnits>(stored));
    list->Serialize();
    // Reads back what Serialize has just saved. Comparing whole units covers the iOS ids and flags
    // too, which the id check above does not.
    list->Deserialize();
    EXPECT_EQ(*list->Value(), stored);
    // Remote values and the engine are shared by the whole process, so both are reset to keep
    // these texts and assets out of later tests.
    remote.ResetForTest();
    engine::Engine::Reset();
}

}  // namespace
}  // namespace monetization

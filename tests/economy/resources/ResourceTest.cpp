#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/resources/CurrencyManager.h"
#include "economy/resources/ResourceItem.h"
#include "engine/Engine.h"
#include "engine/TempFolder.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/StringVariable.h"
#include "platform/AnalyticsClient.h"

namespace economy {
namespace {

using platform::AnalyticsParams;
using platform::AnalyticsValue;

class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
        engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
        platform::AnalyticsClient::Instance().Clear();
        coins = Assets().Create<Resource_HardCurrency>("Coins");
        coins->LocalizationKey = "coins";
        coins->SetKey("coins");
        hints = Assets().Create<Resource_SoftCurrency>("Hints");
        hints->LocalizationKey = "hints";
    }
    void TearDown() override {
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    static std::vector<platform::AnalyticsEvent> Events() { return platform::AnalyticsClient::Instance().Events(); }

    Resource_HardCurrency* coins = nullptr;
    Resource_SoftCurrency* hints = nullptr;
};

AnalyticsParams Base(const char* currency, long long balance, long long amount, long long before, const char* source) {
    return {{"currency", std::string(currency)}, {"balance", balance}, {"amount", amount},
            {"pre_sink_balance", before}, {"source", std::string(source)}};
}

TEST_F(ResourceTest, AwardAndSpendReportExactParameterLists) {
    struct Case {
        const char* name;
        int start;
        bool spend;
        int amount;
        const char* source;
        bool ok;
        int after;
        std::vector<platform::AnalyticsEvent> events;
    };
    const std::vector<Case> cases = {
        {"award with no source", 3, false, 10, "", true, 13, {{"resource_source", Base("coins", 13, 10, 3, ""), true}}},
        {"spend the whole balance", 5, true, 5, "shop", true, 0, {{"resource_sink", Base("coins", 0, 5, 5, "shop"), true}}},
        {"spend more than the balance", 4, true, 5, "shop", false, 4, {}},
        {"spend nothing from nothing", 0, true, 0, "", true, 0, {{"resource_sink", Base("coins", 0, 0, 0, ""), true}}},
        {"award from the bubble", 7, false, 1, "reward_bubble", true, 8,
         {{"resource_source", Base("coins", 8, 1, 7, "reward_bubble"), true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AnalyticsClient::Instance().Clear();
        coins->SetValue(c.start);
        bool ok = true;
        if (c.spend) ok = coins->TrySpend(c.amount, c.source);
        else coins->Award(c.amount, c.source);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(coins->Value(), c.after) << "the balance changes at once";
        EXPECT_TRUE(Events().empty()) << "the report waits for the dispatcher";
        Frame();
        const auto events = Events();
        ASSERT_EQ(events.size(), c.events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].name, c.events[i].name);
            EXPECT_EQ(events[i].params, c.events[i].params);
        }
    }
}

TEST_F(ResourceTest, ExtraParametersFollowInMapOrderWithTheirCastTypes) {
    auto* level = Assets().Create<framework::StringVariable>("Level");
    level->SetValue("42");
    auto* mode = Assets().Create<framework::StringVariable>("Mode");
    mode->SetValue("abc");
    auto* extra = Assets().Create<monetization::AdditionalAnalyticsData>("Extra");
    extra->Add("level", monetization::ReportedDataType::Long, level);
    extra->Add("", monetization::ReportedDataType::String, mode);  // no name: skipped
    extra->Add("mode", monetization::ReportedDataType::String, mode);
    extra->Add("mode_as_long", monetization::ReportedDataType::Long, mode);
    extra->Add("ratio", monetization::ReportedDataType::Double, level);
    extra->Add("unknown", static_cast<monetization::ReportedDataType>(7), mode);
    hints->AdditionalAnalyticsData = extra;
    hints->SetValue(2);
    ASSERT_TRUE(hints->TrySpend(1, "gameplay"));
    Frame();
    auto expected = Base("hints", 1, 1, 2, "gameplay");
    expected.push_back({"level", 42LL});
    expected.push_back({"mode", std::string("abc")});
    expected.push_back({"mode_as_long", 0LL});
    expected.push_back({"ratio", 42.0});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].params, expected);

    framework::testing::LogCapture log;
    monetization::DisplayVariableData mismatch{monetization::ReportedDataType::String, level};
    EXPECT_EQ(mismatch.GetLongValue(), -1);
    EXPECT_EQ(log.crash, (std::vector<std::string>{": CheckCastType - desiredType: Long != selectedType: String"}));
}

TEST_F(ResourceTest, NoReportWhenAutoReportIsOffAndCallbacksRunInsideTheSetter) {
    coins->autoReportAnalyticsData = false;
    int seen = -1;
    coins->Subscribe([&] { seen = coins->Value(); });
    coins->Award(10);
    EXPECT_EQ(seen, 10) << "a view sees the balance before the setter returns";
    EXPECT_TRUE(coins->TrySpend(4));
    EXPECT_EQ(seen, 6);
    Frame();
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(coins->IsHardCurrency());
    EXPECT_FALSE(hints->IsHardCurrency());
}

TEST_F(ResourceTest, StartValuesOnlyOnAFirstStart) {
    auto* ready = Assets().Create<framework::SimpleEvent>("SystemsInitialized");
    auto* start = Assets().Create<framework::IntVariable>("StartHints");
    start->SetValue(3);
    for (bool firstStart : {false, true}) {
        SCOPED_TRACE(firstStart ? "first start" : "save loaded");
        hints->SetValue(9);
        hints->onSystemsInitialized = ready;
        hints->start = start;
        hints->isFirstStart = [firstStart] { return firstStart; };
        hints->Enable();
        ready->Invoke();
        EXPECT_EQ(hints->Value(), firstStart ? 3 : 9);
        hints->Disable();
    }
    hints->start = nullptr;
    hints->SetDefault(5);
    hints->SetDefaultValue();
    EXPECT_EQ(hints->Value(), 5) << "without a remote start value, the asset's default";
    Frame();
    EXPECT_TRUE(Events().empty()) << "start values report nothing";
}

TEST_F(ResourceTest, ConversionAndItemActivation) {
    auto* price = Assets().Create<framework::IntVariable>("HintPrice");
    price->SetValue(30);
    auto* item = Assets().Create<ResourceItem>("Undo");
    item->hardCurrency = coins;
    item->cost = price;
    auto* activated = Assets().Create<framework::SimpleEvent>("UndoActivated");
    int activations = 0;
    activated->Subscribe([&] { ++activations; });
    item->onActivate = activated;
    coins->SetValue(50);
    EXPECT_TRUE(item->CanConvertFromHardCurrency());
    EXPECT_FALSE(item->TryConvertFromHardCurrency(2));
    EXPECT_EQ(coins->Value(), 50);
    EXPECT_TRUE(item->TryConvertFromHardCurrency(1));
    EXPECT_EQ(coins->Value(), 20);
    EXPECT_EQ(item->Value(), 1);
    item->TryActivate();
    item->TryActivate();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(item->Value(), 0);
}

class CurrencyManagerTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        undos = Assets().Create<Resource_SoftCurrency>("Undos");
        manager = Assets().Create<CurrencyManager>("CurrencyManager");
        startCoins = Int("StartCoins", 200);
        pending = Int("CoinsToAward", 0);
        pending->SetKey("coinsToAward");
        manager->startCoins = startCoins;
        manager->coinsToAward = pending;
        manager->coinsOwned = coins;
        manager->currencies = {{hints, Int("StartHints", 3), Int("HintCost", 90)},
                               {undos, Int("StartUndos", 5), Int("UndoCost", 40)},
                               {hints, Int("StartHints2", 1), Int("HintCost2", 7)}};
        store = std::make_unique<engine::PreferenceStore>(folder.path());
        manager->store = store.get();
    }
    framework::IntVariable* Int(const char* name, int value) {
        auto* v = Assets().Create<framework::IntVariable>(name);
        v->SetValue(value);
        return v;
    }

    testing_support::TempFolder folder{"currency"};
    std::unique_ptr<engine::PreferenceStore> store;
    Resource_SoftCurrency* undos = nullptr;
    CurrencyManager* manager = nullptr;
    framework::IntVariable* startCoins = nullptr;
    framework::IntVariable* pending = nullptr;
};

TEST_F(CurrencyManagerTest, DefaultsRemainingCoinsAndPrices) {
    manager->SetDefaultValues();
    EXPECT_EQ(coins->Value(), 200);
    EXPECT_EQ(hints->Value(), 1) << "rows in order; the later row of the same stock wins the write";
    EXPECT_EQ(undos->Value(), 5);
    EXPECT_EQ(pending->Value(), 0);

    struct Case {
        int pendingBefore, coinsAfter, pendingAfter;
    };
    for (const Case& c : std::vector<Case>{{0, 100, 0}, {40, 140, 0}, {-3, 100, 0}}) {
        SCOPED_TRACE(c.pendingBefore);
        coins->SetValue(100);
        pending->SetValue(c.pendingBefore);
        manager->SetRemainingValues();
        EXPECT_EQ(coins->Value(), c.coinsAfter);
        EXPECT_EQ(pending->Value(), c.pendingAfter);
    }
    EXPECT_EQ(store->GetString("coins"), "100");
    EXPECT_EQ(store->GetString("coinsToAward"), "0");

    EXPECT_EQ(manager->GetCostByResource(hints), 90) << "the first row naming it";
    EXPECT_EQ(manager->GetCostByResource(undos), 40);
    auto* stranger = Assets().Create<Resource_SoftCurrency>("Stranger");
    try {
        manager->GetCostByResource(stranger);
        ADD_FAILURE() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Resource was not found in the currency manager.");
    }
}

// A start that dies at the worst moment: between crediting the coins and
// clearing what is owed, or just after both were written.
TEST_F(CurrencyManagerTest, KilledInsideSetRemainingValuesNeverDoublesTheCoins) {
    for (bool killBetweenWrites : {true, false}) {
        SCOPED_TRACE(killBetweenWrites ? "killed between the writes" : "killed after the flush");
        store->SetString("coins", "100");
        store->SetString("coinsToAward", "40");
        ASSERT_TRUE(store->Flush());
        store.reset();

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            engine::PreferenceStore childStore(folder.path());
            manager->store = &childStore;
            coins->Serialized_Load(childStore.GetString("coins"));
            pending->Serialized_Load(childStore.GetString("coinsToAward"));
            if (killBetweenWrites) coins->Subscribe([] { std::raise(SIGKILL); });
            manager->SetRemainingValues();
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        // The next start loads what was stored and credits what is still owed.
        store = std::make_unique<engine::PreferenceStore>(folder.path());
        manager->store = store.get();
        coins->Serialized_Load(store->GetString("coins"));
        pending->Serialized_Load(store->GetString("coinsToAward"));
        EXPECT_EQ(coins->Value() + pending->Value(), 140);
        manager->SetRemainingValues();
        EXPECT_EQ(coins->Value(), 140);
        EXPECT_EQ(pending->Value(), 0);
        store = std::make_unique<engine::PreferenceStore>(folder.path());
        EXPECT_EQ(store->GetString("coins"), "140");
        EXPECT_EQ(store->GetString("coinsToAward"), "0");
    }
}

}  // namespace
}  // namespace economy

/*
 * Runs wallets, an item bought with coins and the currency manager against the storage service and
 * a preference store in a temporary folder. A balance changes inside the setter, while its
 * analytics report goes out with the next frame, so tests act, check the balance, run a frame and
 * then read the events. Stored values reach the wallets when the storage starts, which has to come
 * after the wiring. A restart replaces the engine and the wallets and leaves only what reached the
 * store. The last test forks and kills a child at chosen moments, then reads the disk.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <type_traits>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/resources/CurrencyManager.h"
#include "economy/resources/ResourceItem.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/TempFolder.h"
#include "framework/storage/Condition_Migration.h"
#include "framework/storage/StorageSystem.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/FloatVariable.h"
#include "framework/variables/StringVariable.h"
#include "platform/AnalyticsClient.h"

namespace economy {
namespace {

using platform::AnalyticsParams;
using platform::AnalyticsValue;

// A fresh engine per test, and one save: the process-wide preference store
// on a temporary data folder, the storage service and one game-data asset
// holding the wallets and the pending coins. Restart() is a new process.
class ResourceTest : public ::testing::Test {
protected:
    // The preference store is shared by the whole process, so it is moved to this test's folder
    // before the engine is built; otherwise values of an earlier test could be loaded.
    void SetUp() override {
        engine::Paths::SetDataFolder(folder.path());
        engine::PreferenceStore::Instance().Reopen(folder.path());
        NewEngine();
    }
    void TearDown() override {
        EndEngine();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        engine::Paths::SetDataFolder({});
    }
    // The dispatcher state, the routines and the analytics client outlive an engine, so each is
    // emptied here. The scene has to exist before the dispatcher object is created, and without
    // that object a frame would not deliver queued work. Build comes last because it creates its
    // assets in the new engine's database.
    void NewEngine() {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
        engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
        platform::AnalyticsClient::Instance().Clear();
        Build();
    }
    void EndEngine() {
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    // Assets from before the call are gone after it. Build refills the members, but a pointer that
    // a test keeps in a local variable must be fetched or created again.
    void Restart() {
        EndEngine();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        NewEngine();
    }
    // Derived tests extend this and not SetUp, because Restart runs it again and their extra
    // assets have to be rebuilt as well.
    virtual void Build() {
        Assets().Create<framework::ZamrockGameConfig_Storage>("GameConfig_Storage")->gameData = {
            gameData = Assets().Create<framework::ZamrockGameData>("GameData_main")};
        storage = Assets().Create<framework::StorageSystem>("StorageSystem");
        gameData->storageSystem = storage;
        coins = Stored<Resource_HardCurrency>("Coins", "coins");
        hints = Stored<Resource_SoftCurrency>("Hints", "hints");
    }
    // Joining dataVariables makes the variable part of the save, and the order of these calls is
    // the order of that list. For wallets the key is also the localisation key, which the reports
    // send as the currency text.
    template <class V>
    V* Stored(const char* name, const char* key) {
        V* v = Assets().Create<V>(name);
        v->SetKey(key);
        if constexpr (std::is_base_of_v<Resource, V>) v->LocalizationKey = key;
        gameData->dataVariables.push_back(v);
        return v;
    }
    // The storage service's start as the initializer makes it.
    void StartStorage() {
        // The game data is enabled before the service loads the store into it, and the frame
        // delivers what the start queued, so callers see settled values.
        gameData->Enable();
        storage->Initialize();
        Frame();
    }
    // What a new process would read from disk.
    std::string OnDisk(const char* key) const {
        // A second store opened on the same folder sees only what was flushed, not what the shared
        // one still holds in memory. An absent key gives a marker text, so it cannot be mistaken
        // for a stored value.
        engine::PreferenceStore fresh(folder.path());
        return fresh.Has(key) ? fresh.GetString(key) : "<none>";
    }

    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }
    static std::vector<platform::AnalyticsEvent> Events() { return platform::AnalyticsClient::Instance().Events(); }

    testing_support::TempFolder folder{"economy"};
    framework::StorageSystem* storage = nullptr;
    framework::ZamrockGameData* gameData = nullptr;
    Resource_HardCurrency* coins = nullptr;
    Resource_SoftCurrency* hints = nullptr;
};

// The balance is the one after the change: an award of 10 to a balance of 3 is given as 13, 10, 3.
// The order of the entries counts, since the lists are compared element by element. Awards use the
// name pre_sink_balance too.
AnalyticsParams Base(const char* currency, long long balance, long long amount, long long before, const char* source) {
    // Texts are made into strings first, because a plain character pointer can turn into the
    // truth-value alternative of a variant.
    return {{"currency", std::string(currency)}, {"balance", balance}, {"amount", amount},
            {"pre_sink_balance", before}, {"source", std::string(source)}};
}

AnalyticsParams With(AnalyticsParams params, const AnalyticsParams& more) {
    params.insert(params.end(), more.begin(), more.end());
    return params;
}

// The parameter lists as the analytics conventions fix them: whole numbers as
// integers, floating values as doubles, truth values as "True"/"False" texts,
// texts as texts; the numbers are those of the call.
TEST_F(ResourceTest, AwardAndSpendReportExactParameterLists) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    auto* level = Assets().Create<framework::IntVariable>("Level");
    level->SetValue(42);
    auto* sound = Assets().Create<framework::BoolVariable>("Sound");
    sound->SetValue(true);
    auto* ratio = Assets().Create<framework::FloatVariable>("Ratio");
    ratio->SetValue(0.5f);
    auto* extra = Assets().Create<monetization::AdditionalAnalyticsData>("Extra");
    extra->Add("level", monetization::ReportedDataType::Long, level);
    extra->Add("sound", monetization::ReportedDataType::String, sound);
    extra->Add("ratio", monetization::ReportedDataType::Double, ratio);
    // These follow the order of the Add calls above, each in its reported type. The value 0.5 is
    // exact in both float and double, so comparing for equality holds.
    const AnalyticsParams extraParams = {{"level", 42LL}, {"sound", std::string("True")}, {"ratio", 0.5}};
    auto* nameless = Assets().Create<Resource_SoftCurrency>("Nameless");

    struct Case {
        const char* name;
        Resource* resource;
        bool withExtra;
        int start;
        bool spend;
        int amount;
        const char* source;
        bool ok;
        int after;
        std::vector<platform::AnalyticsEvent> events;
        std::vector<std::string> errors = {};
    };
    // Spending 5 of 5 or 0 of 0 is allowed and reported; 5 of 4 fails with the balance kept and no
    // report. A negative spend would raise the balance, so it is refused and logged. One more than
    // the largest 32-bit value gives the smallest, and the report carries that number. Awards
    // return nothing, so their rows expect true.
    const std::vector<Case> cases = {
        {"award with no source", coins, false, 3, false, 10, "", true, 13,
         {{"resource_source", Base("coins", 13, 10, 3, ""), true}}},
        {"spend the whole balance", coins, false, 5, true, 5, "shop", true, 0,
         {{"resource_sink", Base("coins", 0, 5, 5, "shop"), true}}},
        {"spend more than the balance", coins, true, 4, true, 5, "shop", false, 4, {}},
        {"spend nothing from nothing", coins, false, 0, true, 0, "", true, 0,
         {{"resource_sink", Base("coins", 0, 0, 0, ""), true}}},
        {"award from the bubble", hints, false, 7, false, 1, "reward_bubble", true, 8,
         {{"resource_source", Base("hints", 8, 1, 7, "reward_bubble"), true}}},
        {"spend with extra parameters", hints, true, 2, true, 1, "gameplay", true, 1,
         {{"resource_sink", With(Base("hints", 1, 1, 2, "gameplay"), extraParams), true}}},
        {"award with extra parameters", coins, true, 0, false, 25, "chest", true, 25,
         {{"resource_source", With(Base("coins", 25, 25, 0, "chest"), extraParams), true}}},
        {"no localisation key: empty currency text", nameless, false, 1, false, 2, "", true, 3,
         {{"resource_source", Base("", 3, 2, 1, ""), true}}},
        {"negative spend is refused", coins, false, 1, true, -4, "", false, 1, {},
         {": [Resource] - LocalizationKey: coins - TrySpend refused a negative amount: -4"}},
        {"award past the largest balance wraps as a 32-bit balance", coins, false, kMax, false, 1, "", true, kMin,
         {{"resource_source", Base("coins", kMin, 1, kMax, ""), true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::AnalyticsClient::Instance().Clear();
        c.resource->AdditionalAnalyticsData = c.withExtra ? extra : nullptr;
        c.resource->SetValue(c.start);
        bool ok = true;
        // Opened after the start value is set, so it holds only what the call itself logs.
        framework::testing::LogCapture log;
        if (c.spend) ok = c.resource->TrySpend(c.amount, c.source);
        else c.resource->Award(c.amount, c.source);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(log.crash, c.errors);
        EXPECT_EQ(c.resource->Value(), c.after) << "the balance changes at once";
        EXPECT_TRUE(Events().empty()) << "the report waits for the dispatcher";
        Frame();
        const auto events = Events();
        ASSERT_EQ(events.size(), c.events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].name, c.events[i].name);
            EXPECT_EQ(events[i].params, c.events[i].params);
            for (const auto& [name, value] : events[i].params)
                EXPECT_FALSE(std::holds_alternative<bool>(value)) << name << ": truth values go as text";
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
    // The text abc is not a number and is sent as 0 when a whole number is asked for, while 42
    // converts to the integer 42 above and to 42.0 below.
    extra->Add("mode_as_long", monetization::ReportedDataType::Long, mode);
    extra->Add("ratio", monetization::ReportedDataType::Double, level);
    // 7 is none of the types used here; the entry is left out of the report, and the others keep
    // their places.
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
    // Reading the value as a type other than the selected one gives -1 and an error, although the
    // text 42 could be read as a number.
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

TEST_F(ResourceTest, StartValuesOnlyWhenTheStorageLoadedAndMigratedNothing) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;  // what the store holds at start
        bool loaded, migrated;
        int hintsAfter;
    };
    // The start value of 3 is written in the first case only. A stored 9 stays, and so does the 0
    // after a migration: that older save has coins under the asset's name and no hints, and the
    // start value is not added to it.
    const std::vector<Case> cases = {
        {"first start", {}, false, false, 3},
        {"save loaded", {{"usePlayerPrefs", "true"}, {"hints", "9"}}, true, false, 9},
        {"older save migrated", {{"Coins", "12"}}, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PreferenceStore::Instance().DeleteAll();
        for (const auto& [key, text] : c.stored) engine::PreferenceStore::Instance().SetString(key, text);
        ASSERT_TRUE(engine::PreferenceStore::Instance().Flush());
        // The stored rows are flushed first because the restart reopens the store. The assets
        // below are made after it, since it discards the old ones.
        Restart();
        storage->prefsMigrationCondition = Assets().Create<framework::Condition_Migration>("MigrationCondition");
        auto* ready = Assets().Create<framework::SimpleEvent>("SystemsInitialized");
        auto* start = Assets().Create<framework::IntVariable_Configurable>("StartHints");
        start->SetValue(3);
        hints->onSystemsInitialized = ready;
        hints->storageSystem = storage;
        hints->start = start;
        // Subscribes to the event, which therefore has to be wired before. The start value is
        // written when the event is raised, by which time the storage start has settled its loaded
        // and migrated flags.
        hints->Enable();
        StartStorage();
        EXPECT_EQ(storage->loaded(), c.loaded);
        EXPECT_EQ(storage->migrated(), c.migrated);
        ready->Invoke();
        EXPECT_EQ(hints->Value(), c.hintsAfter);
        hints->Disable();
        hints->SetValue(7);
        ready->Invoke();
        EXPECT_EQ(hints->Value(), 7) << "no longer subscribed";
    }
    auto* unwired = Assets().Create<Resource_SoftCurrency>("Unwired");
    unwired->onSystemsInitialized = Assets().Find<framework::SimpleEvent>("SystemsInitialized");
    unwired->SetValue(4);
    unwired->Enable();
    unwired->onSystemsInitialized->Invoke();
    EXPECT_EQ(unwired->Value(), 4) << "without the storage service nothing is written";
    hints->start = nullptr;
    hints->SetDefault(5);
    hints->SetDefaultValue();
    EXPECT_EQ(hints->Value(), 5) << "without a remote start value, the asset's default";
    // Earlier reports are dropped and a waiting one gets its frame, so an empty list means that
    // the start values sent none.
    platform::AnalyticsClient::Instance().Clear();
    Frame();
    EXPECT_TRUE(Events().empty()) << "start values report nothing";
}

// A stored balance is a whole number from 0 to 2^31 - 1. Anything else
// falls back alone, warned of with its key: negative to 0, the rest to the
// default; the other values keep theirs.
TEST_F(ResourceTest, StoredBalanceOutOfRangeFallsBackAlone) {
    struct Case {
        const char* stored;
        int coins;
        bool warned;
    };
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits; the expected 25 shows that the
    // range is checked on the whole number. -2147483648 does fit in 32 bits but is negative, so it
    // gives 0 with a warning, where a stored 0 gives none.
    const std::vector<Case> cases = {
        {"250", 250, false},        {"2147483647", 2147483647, false}, {"0", 0, false},
        {"-5", 0, true},            {"-2147483648", 0, true},          {"abc", 25, true},
        {"4.5", 25, true},          {"4294967296", 25, true},          {"99999999999999999999", 25, true},
        {"", 25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.stored + "\"");
        auto& store = engine::PreferenceStore::Instance();
        store.DeleteAll();
        store.SetString("usePlayerPrefs", "true");
        store.SetString("coins", c.stored);
        store.SetString("hints", "9");
        ASSERT_TRUE(store.Flush());
        Restart();
        // Set between the restart, which made a new wallet, and the load, which needs the default
        // to fall back to.
        coins->SetDefault(25);
        framework::testing::LogCapture log;
        StartStorage();
        EXPECT_EQ(coins->Value(), c.coins);
        EXPECT_EQ(hints->Value(), 9);
        // A warning line starts with W| and has to name the key, so a warning about another value
        // does not count.
        const bool warned = std::any_of(log.console.begin(), log.console.end(), [](const std::string& line) {
            return line.rfind("W|", 0) == 0 && line.find("coins") != std::string::npos;
        });
        EXPECT_EQ(warned, c.warned);
    }
}

TEST_F(ResourceTest, ConversionAndItemActivation) {
    auto* price = Assets().Create<framework::IntVariable_Configurable>("HintPrice");
    price->SetValue(30);
    auto* item = Assets().Create<ResourceItem>("Undo");
    item->hardCurrency = coins;
    item->cost = price;
    auto* activated = Assets().Create<framework::SimpleEvent>("UndoActivated");
    int activations = 0;
    activated->Subscribe([&] { ++activations; });
    item->onActivate = activated;
    // At a price of 30, two items cost 60 and are refused with the 50 coins untouched; one leaves
    // 20 and puts one item in stock. The first activation uses it up and raises the event, and the
    // second finds a stock of 0 and does nothing.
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

// Adds a manager whose owned and owed coins are both in the one game data, which the manager
// requires and which lets a single save write both.
class CurrencyManagerTest : public ResourceTest {
protected:
    void Build() override {
        ResourceTest::Build();
        undos = Stored<Resource_SoftCurrency>("Undos", "undos");
        // Listed after the coins, so a save handles the coins first; the kill between the store
        // writes depends on that order.
        pending = Stored<framework::IntVariable>("CoinsToAward", "coinsToAward");
        manager = Assets().Create<CurrencyManager>("CurrencyManager");
        manager->startCoins = Int("StartCoins", 200);
        manager->coinsToAward = pending;
        manager->coinsOwned = coins;
        manager->gameData = gameData;
        // Each row is a wallet, its start value and its price. Hints appear twice on purpose,
        // because the repeat counts differently: writing the start values ends with 1, while the
        // price lookup gives 90.
        manager->currencies = {{hints, Int("StartHints", 3), Int("HintCost", 90)},
                               {undos, Int("StartUndos", 5), Int("UndoCost", 40)},
                               {hints, Int("StartHints2", 1), Int("HintCost2", 7)}};
    }
    framework::IntVariable_Configurable* Int(const char* name, int value) {
        auto* v = Assets().Create<framework::IntVariable_Configurable>(name);
        v->SetValue(value);
        return v;
    }

    Resource_SoftCurrency* undos = nullptr;
    CurrencyManager* manager = nullptr;
    framework::IntVariable* pending = nullptr;
};

TEST_F(CurrencyManagerTest, DefaultsRemainingCoinsAndPrices) {
    StartStorage();
    manager->SetDefaultValues();
    EXPECT_EQ(coins->Value(), 200);
    EXPECT_EQ(hints->Value(), 1) << "rows in order; the later row of the same stock wins the write";
    EXPECT_EQ(undos->Value(), 5);
    EXPECT_EQ(pending->Value(), 0);

    struct Case {
        int pendingBefore, coinsAfter, pendingAfter;
    };
    // An owed 40 turns 100 into 140 and the debt into 0. A negative amount takes nothing from the
    // balance but is still cleared, and that is saved as well, so -3 leaves 100 and 0 on disk.
    for (const Case& c : std::vector<Case>{{0, 100, 0}, {40, 140, 0}, {-3, 100, 0}}) {
        SCOPED_TRACE(c.pendingBefore);
        coins->SetValue(100);
        pending->SetValue(c.pendingBefore);
        manager->SetRemainingValues();
        EXPECT_EQ(coins->Value(), c.coinsAfter);
        EXPECT_EQ(pending->Value(), c.pendingAfter);
        if (c.pendingBefore != 0) {
            EXPECT_EQ(OnDisk("coins"), std::to_string(c.coinsAfter)) << "flushed at once";
            EXPECT_EQ(OnDisk("coinsToAward"), "0");
        }
    }

    EXPECT_EQ(manager->GetCostByResource(hints), 90) << "the first row naming it";
    EXPECT_EQ(manager->GetCostByResource(undos), 40);
    auto* stranger = Assets().Create<Resource_SoftCurrency>("Stranger");
    // A plain try block lets the test compare the message as well as the type; a call that returns
    // normally is reported as a failure.
    try {
        manager->GetCostByResource(stranger);
        ADD_FAILURE() << "expected a throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Resource was not found in the currency manager.");
    }
}

TEST_F(CurrencyManagerTest, LoadRequiresTheCoinsPairInOneGameData) {
    // The game data lists Wallet but not Pending. Coins and debt kept apart could not be written
    // by one save, and a kill between two saves could pay the debt twice or lose it. The faulty
    // wiring is reported, yet the asset exists and keeps the error itself.
    const char* json = R"([
        {"type": "IntVariable", "name": "Pending", "key": "coinsToAward"},
        {"type": "Resource_HardCurrency", "name": "Wallet", "key": "coins"},
        {"type": "ZamrockGameData", "name": "GameData_split", "dataVariables": ["Wallet"]},
        {"type": "CurrencyManager", "name": "Split", "_coinsToAward": "Pending", "_coinsOwned": "Wallet",
         "_gameData": "GameData_split"}
    ])";
    // The load reports it with the file, as it does a field of the wrong type.
    EXPECT_EQ(Assets().LoadDocuments({{"economy.json", json}}).errors,
              (std::vector<std::string>{
                  "economy.json: asset 'Split' field '_gameData': must hold both _coinsOwned and _coinsToAward"}));
    auto* split = Assets().Find<CurrencyManager>("Split");
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->LoadErrors(),
              (std::vector<std::string>{"Split: _gameData must hold both _coinsOwned and _coinsToAward"}));
}

// A start that dies at the worst moments: between crediting the coins and
// clearing what is owed, inside the save once the coins' text has gone to the
// store but the pending coins' has not, or just after the flush.
TEST_F(CurrencyManagerTest, KilledInsideSetRemainingValuesNeitherDoublesNorLosesCoins) {
    enum class Kill { BetweenTheWrites, BetweenTheStoreWrites, AfterTheFlush };
    struct Case {
        const char* name;
        Kill kill;
        const char* coinsOnDisk;
        const char* pendingOnDisk;
    };
    // The pair on disk is worth 140 in each case: 100 and 40 from before, or 140 and 0 from after.
    // 140 with 40 would pay twice, and 100 with 0 would lose the coins, so a kill before the flush
    // has to leave the old pair whole.
    const std::vector<Case> cases = {{"killed between the writes", Kill::BetweenTheWrites, "100", "40"},
                                     {"killed between the store writes", Kill::BetweenTheStoreWrites, "100", "40"},
                                     {"killed after the flush", Kill::AfterTheFlush, "140", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        StartStorage();
        coins->SetValue(100);
        pending->SetValue(40);
        gameData->Save();
        ASSERT_EQ(OnDisk("coins"), "100");
        // The parent keeps no connection to the save across the fork.
        const auto idle = folder.path() / "idle";
        std::filesystem::create_directories(idle);
        engine::PreferenceStore::Instance().Reopen(idle);

        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The child starts as a new process would and reopens the real folder, which the
            // parent has left.
            Restart();
            StartStorage();
            // A start that loaded other values ends with status 3 and not by a signal, so the
            // parent can tell it from the planned kill. _exit skips the clean-up of static
            // objects, which would otherwise also run in this copy of the process.
            if (coins->Value() != 100 || pending->Value() != 40) _exit(3);
            // Subscribers run inside the setter, so this strikes as the coins become 140 and
            // before the owed 40 is cleared.
            if (c.kill == Kill::BetweenTheWrites) coins->Subscribe([] { std::raise(SIGKILL); });
            // Runs when the save comes to the owed coins, after the coins' text was handed over
            // and before the flush.
            if (c.kill == Kill::BetweenTheStoreWrites) pending->AddOnSave([] { std::raise(SIGKILL); });
            manager->SetRemainingValues();
            // The third case dies here, after the call has flushed. The line also keeps the child
            // from running on into the parent's checks.
            std::raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
        EXPECT_EQ(OnDisk("coins"), c.coinsOnDisk);
        EXPECT_EQ(OnDisk("coinsToAward"), c.pendingOnDisk);

        // The next start loads what was stored and credits what is still owed.
        Restart();
        StartStorage();
        EXPECT_TRUE(storage->loaded());
        // Whichever moment the kill struck, the loaded pair is worth 140. The credit below then
        // adds 40 in the first two cases and 0 in the third, so repeating it after a finished
        // start changes nothing.
        EXPECT_EQ(coins->Value() + pending->Value(), 140);
        manager->SetRemainingValues();
        EXPECT_EQ(coins->Value(), 140);
        EXPECT_EQ(pending->Value(), 0);
        EXPECT_EQ(OnDisk("coins"), "140");
        EXPECT_EQ(OnDisk("coinsToAward"), "0");
    }
}

}  // namespace
}  // namespace economy

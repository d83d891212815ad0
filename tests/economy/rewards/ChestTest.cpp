/*
 * Runs a chest, its progress handler and two wallets against real saves in a temporary folder,
 * from drawing a prize to a process killed before the prize is credited. The fixture builds all
 * assets in code, and StartSystems() then loads the stored values and raises the event on which
 * the handler sets the chest's threshold. Restart() drops the engine and builds it again over the
 * same folder, so a value that survives it came from disk. OnDisk() reads the folder through a
 * separate store and so shows what was flushed, not what is only in memory.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "economy/rewards/ProgressHandler.h"
#include "economy/rewards/WinChestHandler.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "engine/TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "framework/storage/StorageSystem.h"
#include "framework/storage/ZamrockGameConfig_Storage.h"

namespace economy {
namespace {

// A fresh engine per test on a temporary save: the chest, its progress
// handler, two wallets, all in one game data. Restart() is a new process.
class ChestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The preference store is one instance shared by the whole process, so it is pointed at
        // this test's folder before an engine is built on it.
        engine::Paths::SetDataFolder(folder.path());
        engine::PreferenceStore::Instance().Reopen(folder.path());
        NewEngine();
    }
    void TearDown() override {
        // The engine goes while the data folder still points at the temporary save, so anything
        // written during teardown lands there.
        EndEngine();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        engine::Paths::SetDataFolder({});
    }
    void NewEngine() {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        engine::Engine::Current().Scenes().CreateScene("start");
        engine::NewObject("Dispatcher")->AddComponent<framework::Dispatcher>();
        Build();
    }
    void EndEngine() {
        // Routines are cleared before the engine goes, so none is left to resume on objects that
        // no longer exist.
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    // The store is reopened between the two engines so that the new one reads the files instead of
    // values held in memory. Build() reassigns the fixture's asset pointers, so a copy taken
    // before this call must not be used after it.
    void Restart() {
        EndEngine();
        engine::PreferenceStore::Instance().Reopen(folder.path());
        NewEngine();
    }
    // Uses the same names and keys each time, which is how a rebuilt engine finds its stored
    // values again. The values set here are starting values that StartSystems() replaces with
    // stored ones. The handler is enabled last, once its events and references are in place.
    void Build() {
        Assets().Create<framework::ZamrockGameConfig_Storage>("GameConfig_Storage")->gameData = {
            gameData = Assets().Create<framework::ZamrockGameData>("GameData_main")};
        storage = Assets().Create<framework::StorageSystem>("StorageSystem");
        gameData->storageSystem = storage;
        coins = Stored<Resource_HardCurrency>("Coins", "coins");
        hints = Stored<Resource_SoftCurrency>("Hints", "hints");
        progress = Stored<framework::IntVariable>("Progress", "progress");
        number = Stored<framework::IntVariable>("ChestNumber", "chest_number");
        // Chests count from 1, the lowest number in the table, so a save without a chest number
        // starts at the threshold of 3.
        number->SetDefault(1);
        number->SetValue(1);
        kept = Stored<framework::StringVariable>("Kept", "kept_prize");
        table = Assets().Create<framework::DictionaryVariable_Configurable>("Table");
        table->SetKey("chest_table");
        // Chest 1 opens after 3 points, chest 2 after 5, and chests 3, 4, 5 and later after 8.
        table->Serialized_Load(std::string(R"({"1":3,"2":5,"5":8})"));

        chest = Assets().Create<WinChestHandler>("Chest");
        chest->progressVariable = progress;
        chest->keptPrize = kept;
        chest->gameData = gameData;
        chest->onChestOpen = opened = Assets().Create<framework::ResourceRewardArrayEvent>("OnChestOpen");
        chest->SetProgressPointsToUnlock(3);
        // The chances total 100 and the coins follow them: 500, 300 and 200. Each prize also gives
        // 1 and 2 hints, so the first three rewards of Prize3 are worth 200 coins and 3 hints.
        for (float p : {50.f, 30.f, 20.f}) {
            auto* item = Assets().Create<ChestItem>("Prize" + std::to_string(chest->items.size() + 1));
            item->probability = p;
            item->Add(coins, 10 * static_cast<int>(p));
            item->Add(hints, 1);
            item->Add(hints, 2);
            item->Add(coins, 1000);  // past the three the chest hands on
            chest->items.push_back(item);
        }
        handler = Assets().Create<ProgressHandler>("Progress");
        handler->chestNumber = number;
        handler->chestProgressData = table;
        handler->winChestHandler = chest;
        handler->onChestCollected = collected = Assets().Create<framework::SimpleEvent>("OnChestCollected");
        handler->onSystemsInitialized = initialized = Assets().Create<framework::SimpleEvent>("OnSystemsInitialized");
        handler->Enable();
    }
    // Creates a variable that takes part in saving: it needs both a key and a place in the game
    // data's list. The table and the chest's threshold are not made this way.
    template <class V>
    V* Stored(const char* name, const char* key) {
        V* v = Assets().Create<V>(name);
        v->SetKey(key);
        gameData->dataVariables.push_back(v);
        return v;
    }
    // Storage first, then every system reported initialised, as a start does.
    void StartSystems() {
        gameData->Enable();
        storage->Initialize();
        // One frame lets work queued by the storage run before the handler hears that the systems
        // are ready.
        Frame();
        initialized->Invoke();
    }
    // Opens its own store on the folder, so a value that was set but not flushed does not show. A
    // missing key gives a marker text instead of passing for a stored value.
    std::string OnDisk(const char* key) const {
        engine::PreferenceStore fresh(folder.path());
        return fresh.Has(key) ? fresh.GetString(key) : "<none>";
    }
    // Replaces the chest's random source with a fixed number and ignores the bounds it is asked
    // for. With chances of 50, 30 and 20, a draw at 60 gives the second prize.
    void DrawAt(float x) {
        chest->draw.real = [x](float, float) { return x; };
    }
    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
    static void Frame() { engine::Engine::Current().Loop().RunFrame(); }

    testing_support::TempFolder folder{"chest"};
    // These objects belong to the current engine and go with it; Build() sets the pointers anew.
    framework::StorageSystem* storage = nullptr;
    framework::ZamrockGameData* gameData = nullptr;
    Resource_HardCurrency* coins = nullptr;
    Resource_SoftCurrency* hints = nullptr;
    framework::IntVariable* progress = nullptr;
    framework::IntVariable* number = nullptr;
    framework::StringVariable* kept = nullptr;
    framework::DictionaryVariable_Configurable* table = nullptr;
    WinChestHandler* chest = nullptr;
    ProgressHandler* handler = nullptr;
    framework::ResourceRewardArrayEvent* opened = nullptr;
    framework::SimpleEvent* collected = nullptr;
    framework::SimpleEvent* initialized = nullptr;
};

// An interval includes its upper end, so with 50, 30 and 20 the first prize takes 0 to 50, the
// second up to 80 and the third up to 100. With 10 and 10 the intervals end at 20, so a draw of 73
// matches neither and gives the first prize.
TEST_F(ChestTest, PrizeDrawWalksClosedIntervalsAndResetsMultipliers) {
    struct Case {
        const char* name;
        std::vector<float> chances;
        float x;
        std::size_t drawn;
    };
    const std::vector<Case> cases = {
        {"the top of the first interval", {50, 30, 20}, 50.f, 0},
        {"just past it", {50, 30, 20}, 50.0001f, 1},
        {"the top of the range", {50, 30, 20}, 100.f, 2},
        {"the bottom of the range", {50, 30, 20}, 0.f, 0},
        {"a gap above the chances falls to the first", {10, 10}, 73.f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list only ever shrinks here. The two-prize case has to stay last, because growing
        // the list again would add null items.
        chest->items.resize(c.chances.size());
        for (std::size_t i = 0; i < c.chances.size(); ++i) chest->items[i]->probability = c.chances[i];
        // Every reward starts out doubled, so the multiplier of 1 found on the drawn prize shows
        // that the draw itself reset it.
        for (ChestItem* item : chest->items)
            for (auto& reward : item->rewardItems) reward->ApplyMultiplier(2);
        // Records the width of the range asked for. It must be 100 even when the chances total
        // only 20, and -1 would mean that the source was never called.
        float asked = -1.f;
        chest->draw.real = [&](float lo, float hi) {
            asked = hi - lo;
            return c.x;
        };
        ChestItem* prize = chest->GetPrizeItem();
        EXPECT_EQ(asked, 100.f);
        ASSERT_EQ(prize, chest->items[c.drawn]);
        for (auto& reward : prize->rewardItems) EXPECT_EQ(reward->multiplier, 1);
    }
}

TEST_F(ChestTest, OpenChestAnnouncesThreeRewardsAndEmptiesTheProgress) {
    StartSystems();
    std::vector<std::string> heard;
    // Both listeners write to one list, which fixes the order between them: the view hears of the
    // item before the rewards are announced.
    chest->OnRewardShow += framework::Listener<ChestItem*, bool>([&](ChestItem* item, bool flag) {
        heard.push_back("show " + item->Name() + (flag ? " true" : " false"));
    });
    std::vector<ResourceReward*> handed;
    opened->Subscribe(framework::ResourceRewardArrayEvent::ListenerType([&](const std::vector<ResourceReward*>& r) {
        heard.push_back("open");
        handed = r;
    }));
    // 3 just meets the threshold and 7 passes it. Either way the progress ends at 0, so the 4
    // points above the threshold are not carried over.
    for (const int before : {3, 7}) {
        SCOPED_TRACE(before);
        heard.clear();
        progress->SetValue(before);
        EXPECT_TRUE(chest->IsUnlocking());
        DrawAt(60.f);
        chest->OpenChest();
        EXPECT_EQ(heard, (std::vector<std::string>{"show Prize2 false", "open"}));
        const ChestItem* prize = chest->items[1];
        ASSERT_EQ(handed.size(), 3u);
        // Pointers are compared, not amounts: listeners get the prize's own rewards, so a
        // multiplier they apply changes the prize itself. The fourth reward is not handed on.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(handed[i], prize->rewardItems[i].get());
        EXPECT_EQ(progress->Value(), 0);
        EXPECT_FALSE(chest->IsUnlocking());
        EXPECT_EQ(chest->KeptPrize(), prize);
        // No frame runs between OpenChest() and these reads, so both values are already written
        // when it returns. Points spent without a prize kept, or the reverse, would lose or repeat
        // a chest after a kill.
        EXPECT_EQ(OnDisk("progress"), "0") << "flushed with the kept prize";
        EXPECT_EQ(OnDisk("kept_prize"), "Prize2");
    }
    chest->ClearKeptPrize();
    EXPECT_EQ(chest->KeptPrize(), nullptr);
}

// The handler takes the first member, in the order written, whose number is not below the chest's.
// If there is none it uses the value of the largest number, and a result below 1 becomes 1. For
// chest 3 it passes over 1 and 2 and stops at 5, giving 8; with 10 written before 1, chest 1
// already stops at 10 and gets 20.
TEST_F(ChestTest, ThresholdFromTheTableInItsOwnOrder) {
    struct Case {
        const char* name;
        const char* table;
        int chest;
        int threshold;
    };
    const std::vector<Case> cases = {
        {"first chest", R"({"1":3,"2":5,"5":8})", 1, 3},
        {"second", R"({"1":3,"2":5,"5":8})", 2, 5},
        {"third takes the next number up", R"({"1":3,"2":5,"5":8})", 3, 8},
        {"fourth", R"({"1":3,"2":5,"5":8})", 4, 8},
        {"past the table: the largest number's", R"({"1":3,"2":5,"5":8})", 9, 8},
        {"member order, not number order", R"({"10":20,"1":5})", 1, 20},
        {"past an unordered table: still the largest number's", R"({"10":20,"1":5})", 11, 20},
        {"a threshold below 1 opens after 1", R"({"1":0})", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table->Serialized_Load(std::string(c.table));
        number->SetValue(c.chest);
        handler->SetChestProgress();
        EXPECT_EQ(chest->ProgressPointsToUnlock(), c.threshold);
    }
    // An empty table, text that does not parse and a key that is not a number all leave the
    // threshold alone. The 6 set beforehand is in none of the tables, so it can only be the old
    // value.
    for (const char* empty : {"{}", "not a table", R"({"one":3})"}) {
        SCOPED_TRACE(empty);
        chest->SetProgressPointsToUnlock(6);
        table->Serialized_Load(std::string(empty));
        // Capturing starts after the load, so the single line counted below comes from
        // SetChestProgress().
        framework::testing::LogCapture log;
        handler->SetChestProgress();
        EXPECT_EQ(chest->ProgressPointsToUnlock(), 6) << "kept";
        ASSERT_EQ(log.console.size(), 1u);
        EXPECT_NE(log.console.front().find("chest_table"), std::string::npos) << log.console.front();
    }
}

TEST_F(ChestTest, CollectingAChestMovesToTheNextOneAlsoAfterARestart) {
    StartSystems();
    EXPECT_EQ(chest->ProgressPointsToUnlock(), 3) << "set when the systems are initialised";
    // Collecting chest 2 moves to chest 3, which has no entry of its own and takes the 8 of number
    // 5.
    number->SetValue(2);
    collected->Invoke();
    EXPECT_EQ(number->Value(), 3);
    EXPECT_EQ(chest->ProgressPointsToUnlock(), 8);
    EXPECT_EQ(OnDisk("chest_number"), "3");

    Restart();
    // This 3 comes from Build(). The threshold is worked out again from the stored chest number
    // once the systems report ready.
    EXPECT_EQ(chest->ProgressPointsToUnlock(), 3) << "not stored";
    StartSystems();
    EXPECT_EQ(number->Value(), 3);
    EXPECT_EQ(chest->ProgressPointsToUnlock(), 8);

    handler->Disable();
    collected->Invoke();
    initialized->Invoke();
    EXPECT_EQ(number->Value(), 3) << "a disabled handler hears nothing";
}

// A process that opens the chest and dies before the views credit it: the
// next start credits the prize once (base amounts, the double forgotten),
// advances the chest once and sets the next threshold; a further start
// credits nothing.
TEST_F(ChestTest, APrizeDrawnBeforeAKillIsCreditedOnceAtTheNextStart) {
    StartSystems();
    coins->SetValue(100);
    hints->SetValue(1);
    progress->SetValue(4);
    // Saved before the fork, so the child finds 100 coins, 1 hint and 4 points when it restarts.
    gameData->Save();
    const auto idle = folder.path() / "idle";
    std::filesystem::create_directories(idle);
    // The parent's store moves to an unused folder, so only the child works on the real save while
    // it runs. The Restart() after the wait brings the parent back.
    engine::PreferenceStore::Instance().Reopen(idle);

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    // The child must end by signal or _exit(), or it would go on to run the remaining tests a
    // second time. Code 3 means the stored progress did not load, and 4 that OpenChest() returned
    // without the kill.
    if (child == 0) {
        Restart();
        StartSystems();
        if (progress->Value() != 4) _exit(3);
        DrawAt(100.f);
        // The views would double it; the kill comes before they credit.
        opened->Subscribe(framework::ResourceRewardArrayEvent::ListenerType([](const std::vector<ResourceReward*>& r) {
            for (ResourceReward* reward : r) reward->ApplyMultiplier(2);
            std::raise(SIGKILL);
        }));
        chest->OpenChest();
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    // The kill came inside the open event, so these values were flushed before the event was
    // raised.
    EXPECT_EQ(OnDisk("progress"), "0");
    EXPECT_EQ(OnDisk("kept_prize"), "Prize3");

    Restart();
    framework::testing::LogCapture log;
    StartSystems();
    // Prize3 pays its first three rewards at base amounts: 200 coins, then 1 and 2 hints. Neither
    // the doubling nor the fourth reward of 1000 coins is credited.
    EXPECT_EQ(coins->Value(), 100 + 200);
    EXPECT_EQ(hints->Value(), 1 + 1 + 2);
    EXPECT_EQ(number->Value(), 2);
    EXPECT_EQ(chest->ProgressPointsToUnlock(), 5);
    EXPECT_EQ(chest->KeptPrize(), nullptr);
    EXPECT_EQ(OnDisk("coins"), "300") << "one flush";
    EXPECT_EQ(OnDisk("hints"), "4");
    EXPECT_EQ(OnDisk("chest_number"), "2");
    EXPECT_EQ(OnDisk("kept_prize"), "");
    bool said = false;
    for (const auto& line : log.console) said = said || line.find("Prize3") != std::string::npos;
    EXPECT_TRUE(said);

    // The kept prize was cleared along with the credit, so further starts find nothing to pay and
    // the chest number stays at 2.
    for (int start = 0; start < 2; ++start) {
        Restart();
        StartSystems();
        EXPECT_EQ(coins->Value(), 300);
        EXPECT_EQ(number->Value(), 2);
        EXPECT_EQ(chest->ProgressPointsToUnlock(), 5);
    }
}

TEST_F(ChestTest, PrizesAreCheckedAtLoadAndNormalisedOnRequest) {
    const char* json = R"([
        {"type": "ChestItem", "name": "Short", "probability": 10,
         "rewardItems": [{"resourceItem": "Coins", "amount": 5}, {"resourceItem": "Hints", "amount": 1}]},
        {"type": "ChestItem", "name": "Unknown", "probability": 10,
         "rewardItems": [{"resourceItem": "Coins", "amount": 5}, {"resourceItem": "Gold", "amount": 1},
                         {"resourceItem": "Hints", "amount": 1}]},
        {"type": "ChestItem", "name": "Good", "probability": 10,
         "rewardItems": [{"resourceItem": "Coins", "amount": 5}, {"resourceItem": "Hints", "amount": 1},
                         {"resourceItem": "Hints", "amount": 3}]}
    ])";
    // The whole list is compared, so the good prize must report nothing. Positions count from 0:
    // [1] is the second reward, whose resource does not exist.
    EXPECT_EQ(Assets().LoadDocuments({{"prizes.json", json}}).errors,
              (std::vector<std::string>{
                  "prizes.json: asset 'Short' field 'rewardItems': holds 2 rewards; a prize needs at least 3",
                  "prizes.json: asset 'Unknown' field 'rewardItems': [1] field 'resourceItem': no resource named 'Gold'"}));
    // LooseProgress is a valid variable, but it is not in the list of GameData_main. Progress and
    // kept prize have to be saved together, so the chest rejects that game data.
    const char* handlers = R"([
        {"type": "IntVariable", "name": "LooseProgress", "key": "loose"},
        {"type": "WinChestHandler", "name": "Empty", "_items": [], "_progressVariable": "LooseProgress",
         "_keptPrize": "Kept", "_gameData": "GameData_main"}
    ])";
    EXPECT_EQ(Assets().LoadDocuments({{"chest.json", handlers}}).errors,
              (std::vector<std::string>{
                  "chest.json: asset 'Empty' field '_items': the chest needs at least one prize",
                  "chest.json: asset 'Empty' field '_gameData': must hold LooseProgress, saved together with the "
                  "chest's progress"}));
    auto* good = Assets().Find<ChestItem>("Good");
    ASSERT_EQ(good->rewardItems.size(), 3u);
    EXPECT_EQ(good->rewardItems[2]->baseReward.resourceItem, hints);
    EXPECT_EQ(good->rewardItems[2]->baseReward.amount, 3);

    const auto chances = [&] {
        std::vector<float> out;
        for (const ChestItem* i : chest->items) out.push_back(i->probability);
        return out;
    };
    // The chances total 200, so each is halved to bring the total to 100.
    chest->items[0]->probability = 100.f;
    chest->items[1]->probability = 60.f;
    chest->items[2]->probability = 40.f;
    chest->NormalizeItemsProbability();
    EXPECT_EQ(chances(), (std::vector<float>{50.f, 30.f, 20.f}));
    chest->items[1]->probability = 10.f;  // 50 kept, 10 and 20 scaled to total 50
    // The argument is the index of the chance to hold. The other two total 30 and share the
    // remaining 50, so each is multiplied by 50/30: 10 becomes 16.67 and 20 becomes 33.33.
    chest->NormalizeItemsProbability(0);
    const auto after = chances();
    EXPECT_FLOAT_EQ(after[0], 50.f);
    EXPECT_FLOAT_EQ(after[1], 50.f / 3.f);
    EXPECT_FLOAT_EQ(after[2], 100.f / 3.f);

    coins->SetValue(0);
    // The first reward of 500 is doubled to 1000 and the fourth adds another 1000. Activating an
    // item directly is not limited to the three rewards a chest hands on.
    chest->items[0]->rewardItems[0]->ApplyMultiplier(2);
    chest->items[0]->Activate();
    EXPECT_EQ(coins->Value(), 1000 + 1000) << "every reward at its total amount";
}

}  // namespace
}  // namespace economy

/*
 * Checks how loot tables draw items, how the item registry answers lookups, and how reward records
 * and remotely configured rewards hold their values. Every fixture test starts on a reset engine
 * whose registry holds A, B, C and coins; loot entries carry names that resolve against that
 * registry, so registering an item decides whether its entry can pay out. Where exact draws
 * matter, a Script takes the place of the random source, handing back chosen values and noting the
 * ranges asked for; other tests use the seeded engine generator. The dispatcher, the engine and
 * the remote client are reached globally, so SetUp and TearDown must reset them around each test.
 */
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <set>

#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "economy/rewards/EventRewardMapper.h"
#include "economy/rewards/Items.h"
#include "economy/rewards/LootTable.h"
#include "economy/rewards/ResourceReward.h"
#include "economy/rewards/RewardVariable.h"
#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/events/BoolEvent.h"
#include "framework/runtime/Dispatcher.h"
#include "framework/runtime/LogCapture.h"
#include "platform/RemoteConfigClient.h"

namespace economy {
namespace {

// Scripted draws: each float draw takes the next x and records the range it
// was asked for; integer draws likewise.
struct Script {
    explicit Script(std::deque<float> x = {}, std::deque<int> n = {}) : xs(std::move(x)), ints(std::move(n)) {}
    std::deque<float> xs;
    std::deque<int> ints;
    std::vector<std::pair<float, float>> realRanges;
    std::vector<std::pair<int, int>> intRanges;

    // The lambdas capture this, so the Script has to stay alive and in place for as long as the
    // returned draw is used. Once a queue is empty the draw answers with the low end of the range.
    // Scripted values are not clamped, which lets a case hand over 9 when the range ends at 4.
    RandomDraw Draw() {
        RandomDraw d;
        d.real = [this](float lo, float hi) {
            realRanges.emplace_back(lo, hi);
            const float x = xs.empty() ? lo : xs.front();
            if (!xs.empty()) xs.pop_front();
            return x;
        };
        d.integer = [this](int lo, int hi) {
            intRanges.emplace_back(lo, hi);
            const int n = ints.empty() ? lo : ints.front();
            if (!ints.empty()) ints.pop_front();
            return n;
        };
        return d;
    }
};

class RewardsTest : public ::testing::Test {
protected:
    // The resets come first because Assets() goes through the current engine: anything created
    // before Engine::Reset would belong to the engine being discarded.
    void SetUp() override {
        framework::Dispatcher::ResetForTests();
        engine::RoutineScheduler::Main().Clear();
        engine::Engine::Reset();
        coins = Assets().Create<Resource_HardCurrency>("Coins");
        hints = Assets().Create<Resource_SoftCurrency>("Hints");
        registry = Assets().Create<Items>(kItemsAssetName);
        // Tests rely on this order: A, B and C take indexes 0 to 2 and share the hints wallet,
        // while coins takes index 3 with a wallet of its own.
        for (const char* name : {"A", "B", "C"}) registry->items.push_back(MakeItem(name, hints));
        registry->items.push_back(MakeItem("coins", coins));
    }
    // The remote client is a single shared instance, so values one test sets would be visible to
    // the next if they were not emptied here.
    void TearDown() override {
        platform::RemoteConfigClient::Instance().SetValuesForTest({});
        engine::Engine::Reset();
        framework::Dispatcher::ResetForTests();
    }
    // Creates the item without registering it; the caller pushes it into the registry. The asset
    // name defaults to the item name behind "Item_", so a second item with the same item name
    // needs an explicit asset name to stay distinct.
    Item* MakeItem(const char* name, Resource* wallet, const char* asset = nullptr) {
        auto* item = Assets().Create<Item>(asset ? std::string(asset) : std::string("Item_") + name);
        item->itemName = name;
        item->variable = wallet;
        return item;
    }
    static engine::AssetDatabase& Assets() { return engine::Engine::Current().Assets(); }
    static std::vector<std::string> Names(const std::vector<ItemEntry>& entries) {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.item->itemName);
        return out;
    }

    Resource_HardCurrency* coins = nullptr;
    Resource_SoftCurrency* hints = nullptr;
    Items* registry = nullptr;
};

LootTableEntry Entry(const char* name, int weight = 1, float quality = 0.f) {
    LootTableEntry e;
    e.itemName = name;
    e.weight = weight;
    e.quality = quality;
    return e;
}

TEST_F(RewardsTest, LootDrawsDistinctItemsByClosedCumulativeWeights) {
    struct Case {
        const char* name;
        LootTable table;
        float luck;
        std::deque<float> xs;
        std::vector<std::string> drawn;
        std::vector<float> totals;  // the range asked of each float draw
    };
    // Three rolls over two entries of weight 1: the first range is 0..2 and 1.5 lands on B, the
    // second is 0..1 with A left alone, and the third roll asks for no number at all.
    LootTable twoOfThree{3, -1, -1, {Entry("A"), Entry("B")}};
    // Luck 1 leaves A at weight 1 and lifts B to 1 + 2 * 1 = 3, so the range is 0..4 with A up to
    // 1 and B from there to 4.
    LootTable luckTable{1, -1, -1, {Entry("A", 1), Entry("B", 1, 2.f)}};
    // A comes to 1 - 5 = -4 and is counted as 0, so the first range is B's 2 alone. A still stays
    // a candidate: once B is gone it is drawn from the empty range 0..0.
    LootTable negative{2, -1, -1, {Entry("A", 1, -5.f), Entry("B", 2)}};
    // The unregistered name keeps its weight of 5, so the first range is 5 + 1 = 6 and a draw of 2
    // hits it. That roll is spent without a reward, and the second roll sees A by itself.
    LootTable ghost{2, -1, -1, {Entry("ghost", 5), Entry("A")}};
    const std::vector<Case> cases = {
        {"rolls past the entries end the draw, each item once in draw order", twoOfThree, 0.f, {1.5f, 0.f},
         {"B", "A"}, {2.f, 1.f}},
        {"x on the shared boundary goes to the earlier entry", luckTable, 1.f, {1.f}, {"A"}, {4.f}},
        {"just past it, the entry whose weight luck raised", luckTable, 1.f, {1.0001f}, {"B"}, {4.f}},
        {"x past every interval falls to the first candidate", luckTable, 1.f, {9.f}, {"A"}, {4.f}},
        {"a negative final weight counts as nothing", negative, 1.f, {0.5f, 0.f}, {"B", "A"}, {2.f, 0.f}},
        {"an unregistered entry gets no slot but counts as drawn", ghost, 0.f, {2.f, 0.f}, {"A"}, {6.f, 1.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script{c.xs};
        const auto rewards = c.table.GetRewards(c.luck, script.Draw());
        EXPECT_EQ(Names(rewards), c.drawn);
        std::vector<float> totals;
        for (const auto& [lo, hi] : script.realRanges) {
            EXPECT_EQ(lo, 0.f);
            totals.push_back(hi);
        }
        // Comparing the whole list also fixes the number of float draws, so a draw made after the
        // candidates ran out would fail here.
        EXPECT_EQ(totals, c.totals);
        for (const auto& r : rewards) EXPECT_EQ(r.amount, 1);
    }
}

TEST_F(RewardsTest, RollCountsAndAmountsUseBothEndsOnlyWhenBothAreSet) {
    struct Case {
        const char* name;
        int first, second, fallback;  // min, max, plain value
        int scripted;
        int expected;
        std::vector<std::pair<int, int>> asked;  // integer draws asked for
    };
    // An end counts as unset at -1. The asked ranges show that the integer draw excludes its upper
    // bound: min 1 and max 3 ask for 1 to 4, and equal ends of 5 ask for 5 to 6. With one end
    // unset no number is asked for, and the plain value 9 differs from both ends so it can't be
    // mistaken for them.
    const std::vector<Case> cases = {
        {"both set: min to max inclusive", 1, 3, 9, 3, 3, {{1, 4}}},
        {"max unset: the plain value", 2, -1, 9, 0, 9, {}},
        {"min unset: the plain value", -1, 4, 9, 0, 9, {}},
        {"equal ends", 5, 5, 9, 5, 5, {{5, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script rollScript{{}, {c.scripted}};
        // The plain value comes first in the table, before min and max. The entry list can stay
        // empty because GetFinalRolls is checked without drawing items.
        const LootTable table{c.fallback, c.first, c.second, {}};
        EXPECT_EQ(table.GetFinalRolls(rollScript.Draw()), c.expected);
        EXPECT_EQ(rollScript.intRanges, c.asked);

        Script amountScript{{}, {c.scripted}};
        LootTableEntry entry = Entry("A");
        entry.amount = c.fallback;
        entry.min = c.first;
        entry.max = c.second;
        EXPECT_EQ(entry.GetAmount(amountScript.Draw()), c.expected);
        EXPECT_EQ(amountScript.intRanges, c.asked);
    }
    // Through the engine's generator: 5..5 is always 5, and 1..3 rolls stay
    // within their range (a table of three entries shows each count).
    LootTableEntry five = Entry("A");
    five.min = five.max = 5;
    // Items are drawn without repeats, so with three entries the size of the result equals the
    // number of rolls. With two entries, counts of 2 and 3 would look the same.
    LootTable rolls{1, 1, 3, {Entry("A"), Entry("B"), Entry("C")}};
    std::set<std::size_t> counts;
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(five.GetAmount(), 5);
        counts.insert(rolls.GetRewards(0.f).size());
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
}

TEST_F(RewardsTest, SeededGeneratorRepeatsTheDrawAndTheSampleTableReads) {
    std::ifstream file(std::string(VIALMIX_SOURCE_DIR) + "/assets/loot/test_loot_table.json");
    ASSERT_TRUE(file.good());
    LootTable table;
    nlohmann::json::parse(file).get_to(table);
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[1].quality, 1.5f);
    EXPECT_EQ(table.entries[2].amount, 1) << "absent members keep their defaults";
    // A name without a registered item would use up rolls and pay nothing, which would bring the
    // total below 40, so these two join the fixture's items before the table is drawn.
    registry->items.push_back(MakeItem("hints", hints));
    registry->items.push_back(MakeItem("extra_bottles", hints));

    // Reseeding inside the lambda is what makes the two runs comparable. Without it the second run
    // would carry on from where the first left the generator.
    const auto run = [&] {
        engine::Random::InitState(1234);
        std::vector<std::pair<std::string, int>> out;
        for (int i = 0; i < 20; ++i)
            for (const auto& e : table.GetRewards(2.f)) out.emplace_back(e.item->itemName, e.amount);
        return out;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    EXPECT_EQ(first.size(), 40u) << "two rolls of three registered items";
}

TEST_F(RewardsTest, RegistryLookups) {
    // The twin shares the item name coins but fills hints, and it stands after the original in the
    // registry. It therefore tests both directions: name to item must give index 3, and hints to
    // name must still give A, ahead of B, C and the twin.
    auto* twin = MakeItem("coins", hints, "Twin");
    registry->items.push_back(twin);
    EXPECT_EQ(Items::GetItem("B"), registry->items[1]);
    EXPECT_EQ(Items::GetItem("coins"), registry->items[3]) << "the first item of a name is kept";
    EXPECT_EQ(Items::GetItem(""), nullptr);
    EXPECT_EQ(Items::GetItem("nothing"), nullptr);
    EXPECT_EQ(Items::GetItemKey(hints), "A") << "the first cached item filling it";
    EXPECT_EQ(Items::GetItemKey(coins), "coins");
    EXPECT_EQ(Items::GetItemKey(nullptr), "");
    // A resource that no registered item fills gives the same empty name as a null one.
    EXPECT_EQ(Items::GetItemKey(Assets().Create<Resource_SoftCurrency>("Stranger")), "");
    LootTableEntry entry;
    entry.SetItem(registry->items[2]);
    EXPECT_EQ(entry.itemName, "C");
    EXPECT_EQ(entry.GetItem(), registry->items[2]);

    // Loading is stricter than lookup. Items pushed in by code may share a name and the first
    // wins, whereas a loaded registry with two items of one name is reported as an error naming
    // the asset and the field.
    const char* json = R"([
        {"type": "Item", "name": "One", "itemName": "same"},
        {"type": "Item", "name": "Two", "itemName": "same"},
        {"type": "Items", "name": "Twins", "_items": ["One", "Two"]}
    ])";
    EXPECT_EQ(Assets().LoadDocuments({{"items.json", json}}).errors,
              (std::vector<std::string>{"items.json: asset 'Twins' field '_items': two items are named 'same'"}));
}

TEST_F(RewardsTest, RewardRecordsAndTheCollectionBase) {
    ResourceReward reward(BaseReward(coins, 25));
    EXPECT_EQ(reward.TotalAmount(), 25);
    reward.ApplyMultiplier(2);
    EXPECT_EQ(reward.TotalAmount(), 50);
    reward.ResetMultiplier();
    EXPECT_EQ(reward.TotalAmount(), 25);

    struct Case {
        const char* id;
        bool hc, sc;
    };
    // wands counts as soft currency along with hints, and gems is neither, so IsSC is not simply
    // the opposite of IsHC.
    for (const Case& c : std::vector<Case>{{"coins", true, false}, {"hints", false, true}, {"wands", false, true},
                                           {"gems", false, false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ZR_Reward(c.id, 1).IsHC(), c.hc);
        EXPECT_EQ(ZR_Reward(c.id, 1).IsSC(), c.sc);
    }
    // The JSON library's default object keeps its keys sorted, so amount is written before id.
    EXPECT_EQ(nlohmann::json(ZR_Reward("coins", 50)).dump(), R"({"amount":50,"id":"coins"})");

    auto* base = Assets().Create<UI_RewardCollectionBase>("Collection");
    std::vector<std::string> calls;
    // The base collection has nothing to animate: it reports collected first and then full
    // progress, even with a null first argument.
    base->OnCollected(nullptr, [&] { calls.push_back("collected"); },
                      [&](float p) { calls.push_back("progress " + std::to_string(p)); });
    EXPECT_EQ(calls, (std::vector<std::string>{"collected", "progress 1.000000"}));
    base->OnCollected(nullptr, {}, {});  // nothing attached: nothing to call
}

TEST_F(RewardsTest, MapperNamesTheFirstRowOrLogsTheMiss) {
    // Coins stands in two rows to show that the first, coins, wins over later. The Broken mapper
    // names a resource that doesn't exist; its error carries the row index, and Mapper from the
    // same document can still be found.
    const char* json = R"([
        {"type": "EventRewardMapper", "name": "Mapper", "_eventRewards": [
            {"Resource": "Coins", "EventName": "coins"},
            {"Resource": "Hints", "EventName": "hint"},
            {"Resource": "Coins", "EventName": "later"}]},
        {"type": "EventRewardMapper", "name": "Broken", "_eventRewards": [{"Resource": "Gold", "EventName": "gold"}]}
    ])";
    EXPECT_EQ(Assets().LoadDocuments({{"mapper.json", json}}).errors,
              (std::vector<std::string>{
                  "mapper.json: asset 'Broken' field '_eventRewards': _eventRewards[0] field 'Resource': no resource "
                  "named 'Gold'"}));
    auto* mapper = Assets().Find<EventRewardMapper>("Mapper");
    ASSERT_NE(mapper, nullptr);
    EXPECT_EQ(mapper->GetRewardNameByResourceType(coins), "coins");
    EXPECT_EQ(mapper->GetRewardNameByResourceType(hints), "hint");
    // Capture begins after the successful lookups, so the log list below belongs to the miss
    // alone.
    framework::testing::LogCapture log;
    EXPECT_EQ(mapper->GetRewardNameByResourceType(Assets().Create<Resource_SoftCurrency>("Other")), std::nullopt);
    EXPECT_EQ(log.crash, (std::vector<std::string>{": Resource not found in the reward mapper."}));
}

TEST_F(RewardsTest, ConfigurableRewardsFollowTheFetch) {
    auto* fetch = Assets().Create<framework::BoolEvent>("OnFetch");
    auto* single = Assets().Create<RewardVariable_Configurable>("Single");
    single->SetKey("bonus_reward");
    single->SetOnFetch(fetch);
    auto* list = Assets().Create<MultipleRewardsVariable_Configurable>("List");
    list->SetKey("bonus_rewards");
    list->SetOnFetch(fetch);
    auto& remote = platform::RemoteConfigClient::Instance();
    // Only the single reward has remote text at this point, and it must be set before Enable,
    // which does the first read. The list starts without a value, and that is how a missing key is
    // told apart from an empty list.
    remote.SetValuesForTest({{"bonus_reward", R"({"id":"coins","amount":50})"}});
    single->Enable();
    list->Enable();
    ASSERT_TRUE(single->Value());
    EXPECT_EQ(*single->Value(), ZR_Reward("coins", 50)) << "read once when enabled";
    EXPECT_FALSE(list->Value()) << "no remote text: nothing";

    struct Step {
        const char* name;
        std::map<std::string, std::string> remote;
        ZR_Reward single;
        std::vector<ZR_Reward> list;
        bool logged;
    };
    // The steps build on one another: the second and third expect the values that the first fetch
    // brought, so their order can't be changed.
    const std::vector<Step> steps = {
        {"a fetch re-reads both", {{"bonus_reward", R"({"id":"hints","amount":2})"},
                                   {"bonus_rewards", R"({"rewards":[{"id":"wands","amount":1}]})"}},
         {"hints", 2}, {{"wands", 1}}, false},
        {"empty texts keep both", {{"bonus_reward", ""}}, {"hints", 2}, {{"wands", 1}}, false},
        {"text that is not the record is logged and kept", {{"bonus_reward", "{broken"}}, {"hints", 2}, {{"wands", 1}},
         true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // A new capture for each step keeps one step's log lines from counting toward the next.
        framework::testing::LogCapture log;
        remote.SetValuesForTest(s.remote);
        fetch->Invoke(true);
        ASSERT_TRUE(single->Value() && list->Value());
        EXPECT_EQ(*single->Value(), s.single);
        EXPECT_EQ(list->Value()->rewards, s.list);
        EXPECT_EQ(!log.crash.empty(), s.logged);
        if (s.logged) {
            EXPECT_NE(log.crash.front().find("bonus_reward"), std::string::npos) << log.crash.front();
        }
    }
    // After the broken text, saving must write the last accepted record, hints with 2, and not the
    // text that failed to parse.
    single->Serialize();
    EXPECT_EQ(*single->Serialized(), R"({"amount":2,"id":"hints"})") << "the rejected text never became the save";
}

}  // namespace
}  // namespace economy

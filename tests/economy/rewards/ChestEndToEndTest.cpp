#include <gtest/gtest.h>

#include <set>

#include "app/GameFixture.h"

#include "economy/rewards/WinChestHandler.h"
#include "economy/resources/CurrencyManager.h"
#include "economy/rewards/EventRewardMapper.h"
#include "economy/rewards/Items.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "framework/storage/ZamrockGameData.h"
#include "framework/variables/StringVariable.h"
#include "platform/AnalyticsClient.h"

namespace economy {
namespace {

// The chest in the running game: the real data, the save step and the start.
class ChestEndToEndTest : public app::testing::GameFixture {
protected:
    static int Progress() { return Asset<framework::IntVariable>("PlayerData_RewardProgress")->Value(); }
    static int ChestNumber() { return Asset<framework::IntVariable>("PlayerData_ChestNumber")->Value(); }
    static WinChestHandler* Chest() { return Asset<WinChestHandler>("WinChestHandler"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    bool ReachMainMenu() { return RunUntil([] { return Screen() == "MainMenuState"; }, 600); }
    // The coins reported as gained so far ("resource_source").
    static long long CoinsReported() {
        long long sum = 0;
        for (const auto& e : platform::AnalyticsClient::Instance().Events()) {
            if (e.name != "resource_source") continue;
            bool coins = false;
            long long amount = 0;
            for (const auto& [name, value] : e.params) {
                if (name == "currency") coins = std::get<std::string>(value) == "coins";
                if (name == "currency_amount") amount = std::get<long long>(value);
            }
            if (coins) sum += amount;
        }
        return sum;
    }
    // Plays (autoplaying from the main menu) until `level` is the playing level.
    bool PlayUntilLevel(int level) {
        return RunUntil([level] { return PlayingLevel() == level; }, 60 * 90, true);
    }
};

TEST_F(ChestEndToEndTest, NewlyWonLevelsFillTheProgressAndItSurvivesARestart) {
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(Chest()->ProgressPointsToUnlock(), 3) << "the first chest's threshold, set at start";
    ASSERT_TRUE(PlayUntilLevel(3));
    EXPECT_EQ(Progress(), 2) << "one point per newly won level";
    Frames(5);  // the game data's save on change

    NewProcess();
    ASSERT_TRUE(ReachMainMenu());
    EXPECT_EQ(Progress(), 2);
    EXPECT_EQ(Chest()->ProgressPointsToUnlock(), 3);
    // A replay of level 1 wins no point; the next new level does.
    Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(1);
    ASSERT_TRUE(PlayUntilLevel(2));
    EXPECT_EQ(Progress(), 2) << "a replay";
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CurrentLevel")->Value(), 3);
    Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(3);
    ASSERT_TRUE(PlayUntilLevel(4));
    EXPECT_EQ(Progress(), 3);
    EXPECT_TRUE(Chest()->IsUnlocking());
}

// A prize kept from a run that ended before the chest views credited it is
// credited before the first screen, once.
TEST_F(ChestEndToEndTest, AKeptPrizeIsCreditedOnceBeforeTheMainMenu) {
    ASSERT_TRUE(ReachMainMenu());
    auto* coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
    const int before = coins->Value();
    Asset<framework::StringVariable>("PlayerData_ChestPrize")->SetValue("ChestPrize_Coins");
    Asset<framework::ZamrockGameData>("GameData_main")->Save();
    const long long reportedBefore = CoinsReported();

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        NewProcess();
        int coinsAtMenu = -1;
        ASSERT_TRUE(RunUntil([&] {
            if (Screen() == "MainMenuState" && coinsAtMenu < 0) coinsAtMenu = Asset<Resource_HardCurrency>("PlayerData_Coins")->Value();
            return coinsAtMenu >= 0;
        }, 600));
        EXPECT_EQ(coinsAtMenu, before + 50);
        EXPECT_EQ(ChestNumber(), 2);
        EXPECT_EQ(Chest()->ProgressPointsToUnlock(), 5);
        EXPECT_EQ(Chest()->KeptPrize(), nullptr);
        EXPECT_EQ(CoinsReported(), reportedBefore + 50) << "reported as gained, once";
    }
}

// The game's own prizes and registries: three prizes of three rewards, coins
// first, chances totalling 100; one registry item and one analytics name per
// wallet.
TEST_F(ChestEndToEndTest, TheGameDataHoldsWholePrizesAndAnEntryPerWallet) {
    const WinChestHandler* chest = Chest();
    ASSERT_EQ(chest->items.size(), 3u);
    float total = 0.f;
    for (const ChestItem* prize : chest->items) {
        SCOPED_TRACE(prize->Name());
        ASSERT_EQ(prize->rewardItems.size(), 3u);
        EXPECT_TRUE(prize->rewardItems[0]->baseReward.resourceItem->IsHardCurrency());
        for (const auto& reward : prize->rewardItems) EXPECT_GT(reward->baseReward.amount, 0);
        total += prize->probability;
    }
    EXPECT_FLOAT_EQ(total, 100.f);

    const auto* wallets = Asset<CurrencyManager>("CurrencyManager");
    std::vector<const Resource*> all{wallets->coinsOwned};
    for (const auto& row : wallets->currencies) all.push_back(row.currency);
    const auto* mapper = Asset<EventRewardMapper>("EventRewardMapper");
    std::set<std::string> names;
    for (const Resource* wallet : all) {
        SCOPED_TRACE(wallet->Name());
        const std::string item = Items::GetItemKey(wallet);
        EXPECT_FALSE(item.empty());
        EXPECT_EQ(Items::GetItem(item)->variable, wallet);
        const auto name = mapper->GetRewardNameByResourceType(wallet);
        ASSERT_TRUE(name);
        names.insert(*name);
    }
    EXPECT_EQ(names.size(), all.size()) << "every wallet named apart";
}

}  // namespace
}  // namespace economy

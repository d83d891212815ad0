/*
 * Builds an in-memory economy, fires chest and popup events at the analytics reporters, and
 * compares the resulting events with exact parameter lists. The show reporter is reached through
 * the chest handler and the action reporter through two reward events, which is why both are
 * enabled. The source reporter and the close shop calls are invoked directly. All three reporters
 * share one level variable and one mapper, so the same level number and currency names appear in
 * each report.
 */
#include <gtest/gtest.h>

#include "../MonetizationFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "economy/rewards/ChestItem.h"
#include "economy/rewards/EventRewardMapper.h"
#include "economy/rewards/WinChestHandler.h"
#include "monetization/analytics/reporters/ResourceSourceEvents.h"
#include "monetization/analytics/reporters/RewardPopupActionEvent.h"
#include "monetization/analytics/reporters/RewardPopupShowEvent.h"

namespace monetization {
namespace {

using platform::AnalyticsParams;

class RewardReportsTest : public testing::MonetizationFixture {
protected:
    // Creates the stored variables first, because the mapper, the prize and the reporters all keep
    // pointers to them. Each listening reporter gets its references before Enable(), so it never
    // listens half wired.
    void Build() override {
        coins = Stored<economy::Resource_HardCurrency>("PlayerData_Coins", "PlayerData_Coins");
        hints = Stored<economy::Resource_SoftCurrency>("PlayerData_Hints", "PlayerData_Hints");
        undos = Stored<economy::Resource_SoftCurrency>("PlayerData_Undos", "PlayerData_Undos");
        level = Stored<framework::IntVariable>("PlayerData_CurrentLevel", "PlayerData_CurrentLevel");
        // The level reaches the events as levels_played, so this 12 must stay equal to the 12LL in
        // the expected lists.
        level->SetValue(12);
        mapper = Assets().Create<economy::EventRewardMapper>("EventRewardMapper");
        // The mapped names, not the asset names, are what the reports carry as currency: hints go
        // out as "hint" and undos as "undo".
        mapper->eventRewards = {{coins, "coins"}, {hints, "hint"}, {undos, "undo"}};
        chest = Assets().Create<economy::WinChestHandler>("WinChestHandler");
        prize = Assets().Create<economy::ChestItem>("ChestPrize");
        // The order of these calls fixes both the order of the show events and the indexes used
        // later: rewardItems[0] is the coins, rewardItems[1] the hints.
        prize->Add(coins, 25);
        prize->Add(hints, 1);
        prize->Add(undos, 2);
        collected = Assets().Create<framework::RewardBoolEvent>("OnRewardCollected");
        doubled = Assets().Create<framework::RewardBoolEvent>("OnRewardDouble");
        show = Assets().Create<RewardPopupShowEvent>("RewardPopupShowEvent");
        show->currentLevel = level;
        show->rewardMapper = mapper;
        show->winChestHandler = chest;
        show->Enable();
        action = Assets().Create<RewardPopupActionEvent>("RewardPopupActionEvent");
        action->currentLevel = level;
        action->rewardMapper = mapper;
        action->onRewardCollected = collected;
        action->onRewardDouble = doubled;
        action->Enable();
        // Not enabled, since the tests call its log methods themselves after crediting the coins.
        source = Assets().Create<ResourceSourceEvents>("ResourceSourceEvents");
        source->currentLevel = level;
        source->rewardMapper = mapper;
    }
    // Expected parameters of a popup event, in the order they are sent; the comparison is by
    // position as well as by name. The values are variants, so the explicit std::string and long
    // long matter: an equal number held as another type would not match.
    static AnalyticsParams Popup(const char* fill, const char* type, const char* currency, long long amount) {
        return {{"ads_fill", std::string(fill)},
                {"type", std::string(type)},
                {"levels_played", 12LL},
                {"currency", std::string(currency)},
                {"currency_amount", amount}};
    }

    economy::Resource_HardCurrency* coins = nullptr;
    economy::Resource_SoftCurrency *hints = nullptr, *undos = nullptr;
    framework::IntVariable* level = nullptr;
    economy::EventRewardMapper* mapper = nullptr;
    economy::WinChestHandler* chest = nullptr;
    economy::ChestItem* prize = nullptr;
    framework::RewardBoolEvent *collected = nullptr, *doubled = nullptr;
    RewardPopupShowEvent* show = nullptr;
    RewardPopupActionEvent* action = nullptr;
    ResourceSourceEvents* source = nullptr;
};

// Opening the chest gives one show event per prize item, and each choice adds one action event, so
// 3 + 2 = 5. The prize is shown once, before any choice is made.
TEST_F(RewardReportsTest, AChestShowsEachPrizeRewardThenReportsTheChoice) {
    // The false passed here and in the two calls below comes out as ads_fill "False".
    chest->OnRewardShow(prize, false);
    // The hint is collected although it was added second, which shows that the action event
    // describes the item handed over and not simply the first of the prize. get() lends the
    // pointer; the prize keeps the item.
    collected->Invoke(prize->rewardItems[1].get(), false);
    doubled->Invoke(prize->rewardItems[0].get(), false);
    const auto events = Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].name, "reward_popup_show");
    EXPECT_EQ(events[0].params, Popup("False", "progress", "coins", 25));
    EXPECT_EQ(events[1].params, Popup("False", "progress", "hint", 1));
    EXPECT_EQ(events[2].params, Popup("False", "progress", "undo", 2));
    auto collect = Popup("False", "progress", "hint", 1);
    // An action event is a show event's list with the action appended last, so the entry has to go
    // at the end.
    collect.emplace_back("action", std::string("collect"));
    EXPECT_EQ(events[3].name, "reward_popup_action");
    EXPECT_EQ(events[3].params, collect);
    auto twice = Popup("False", "progress", "coins", 25);
    twice.emplace_back("action", std::string("double"));
    EXPECT_EQ(events[4].params, twice);
}

// The shop offer does not pass through the chest or the reward events. The caller supplies the
// fill flag and the action text, while the level and the currency name still come from the wired
// variable and mapper.
TEST_F(RewardReportsTest, TheCloseShopOfferReportsItsOwnType) {
    economy::ResourceReward offer({coins, 40});
    show->LogCloseShopShow(offer, true);
    action->LogCloseShopAction(offer, true, "collect");
    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].params, Popup("True", "close_shop", "coins", 40));
    auto collect = Popup("True", "close_shop", "coins", 40);
    collect.emplace_back("action", std::string("collect"));
    EXPECT_EQ(events[1].params, collect);
}

// The reporter runs after the credit and has to work back to the earlier balance. With a
// multiplier of 2 the coins go from 100 to 150, and the report must take off the full 50 to reach
// 100, while currency_amount stays at the unmultiplied 25.
TEST_F(RewardReportsTest, ASourceReportsTheBalanceBeforeWhatWasCredited) {
    struct Case {
        int multiplier;
        const char* type;
    };
    // The doubled case separates the two amounts: taking off only the base 25 would report 125
    // instead of 100.
    for (const Case c : {Case{1, "progress"}, Case{2, "progress"}, Case{1, "close_shop"}}) {
        SCOPED_TRACE(c.multiplier);
        // Events pile up in a shared client, so without this the second pass would find two.
        platform::AnalyticsClient::Instance().Clear();
        // The previous pass left its credit on the balance, so each one starts again from 100.
        coins->SetValue(100);
        economy::ResourceReward reward({coins, 25});
        reward.ApplyMultiplier(c.multiplier);
        // The credit must come before the log call, because the expected balance of 100 is the one
        // from before this line.
        coins->SetValue(coins->Value() + reward.TotalAmount());
        // Converted to a string so that the text is compared; == on two char pointers would
        // compare addresses.
        if (std::string(c.type) == "progress")
            source->LogResourcesOnChestOpen(reward);
        else
            source->LogResourcesOnCloseShop(reward);
        const auto events = Events();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "resource_source");
        EXPECT_EQ(events[0].params, (AnalyticsParams{{"type", std::string(c.type)},
                                                     {"levels_played", 12LL},
                                                     {"currency", std::string("coins")},
                                                     {"currency_amount", 25LL},
                                                     {"pre_source_balance", 100LL}}));
    }
}

}  // namespace
}  // namespace monetization

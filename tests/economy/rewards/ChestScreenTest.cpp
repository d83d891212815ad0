/*
 * Starts the whole game, swaps in a chest prize with known rewards and presses the chest screen's
 * buttons, then compares wallets, slot texts, events and analytics with what the prize should
 * give. Open records the wallets just before the chest opens, and Gains measures against that
 * record, so Gains means something only after Open. The two time lists are filled by event
 * listeners set up in SetUp; tests wait on them to learn that a collection is over. The last test
 * skips Open and lets a won level bring up the chest from the game's own prizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "economy/rewards/ChestItem.h"
#include "economy/rewards/RewardsGiver.h"
#include "economy/rewards/WinChestHandler.h"
#include "engine/gui/Text.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/StringVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "platform/AnalyticsClient.h"
#include "services/connectivity/InternetReachability.h"

namespace economy {
namespace {

// The chest screen of the running game, opened from the main menu with a
// prize of our own: 50 coins, 2 hints and 1 undo.
class ChestScreenTest : public app::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        // Drops what the start of the game reported, so that the analytics checks count only
        // events from here on.
        platform::AnalyticsClient::Instance().Clear();
        coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
        hints = Asset<Resource_SoftCurrency>("PlayerData_Hints");
        undos = Asset<Resource_SoftCurrency>("PlayerData_Undos");
        ads = Asset<monetization::AdsSystem>("AdsSystem");
        // One entry per raise: the list's size shows how often the event came and its front when
        // it first came. The flight list below works alike.
        Asset<framework::SimpleEvent>("OnChestCollected")->Subscribe(framework::SimpleEvent::ListenerType([this] {
            collectedAt.push_back(Now());
        }));
        Asset<framework::SimpleEvent>("OnChestCoinsAnimationEnded")->Subscribe(framework::SimpleEvent::ListenerType([this] {
            flightEndedAt.push_back(Now());
        }));
    }
    static double Now() { return E().GetTime().time; }
    // Null while the main scene or the path is missing. SlotText and ButtonsShown use the result
    // unchecked, so they need the scene loaded.
    static engine::SceneObject* Find(const std::string& path) {
        engine::Scene* main = E().Scenes().GetSceneByName(app::kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    // Slots count from 1 and follow the order of the rewards given to Open: with coins, hints and
    // undos, slot 2 shows the hints.
    static std::string SlotText(int i) {
        return Find("UI/ChestCanvas/Rewards/Reward" + std::to_string(i) + "/Amount")->GetComponent<engine::Text>()->text;
    }
    static bool ButtonsShown() { return Find("UI/ChestCanvas/Buttons")->ActiveInHierarchy(); }
    static bool ChestShown() {
        auto* s = System();
        return s && s->CurrentPopupState() && s->CurrentPopupState()->Name() == "ChestOpeningState";
    }
    // Opens the chest on a prize of the given rewards and waits for its buttons.
    void Open(const std::vector<std::pair<Resource*, int>>& rewards) {
        // The counter gives each prize its own asset name, since one test opens several chests in
        // the same process.
        auto* prize = E().Assets().Create<ChestItem>("TestPrize" + std::to_string(++prizes));
        prize->probability = 100.f;
        for (const auto& [resource, amount] : rewards) prize->Add(resource, amount);
        auto* chest = Asset<WinChestHandler>("WinChestHandler");
        // With a single prize in the list, the draw has no other candidate and the rewards are
        // known in advance.
        chest->items = {prize};
        // Taken before OpenChest, so that anything credited by the opening itself would show up in
        // Gains. The order coins, hints, undos is the one Gains indexes by.
        before = {coins->Value(), hints->Value(), undos->Value()};
        chest->OpenChest();
        // Checked without running a frame: the popup has to be current as soon as OpenChest
        // returns.
        ASSERT_TRUE(ChestShown());
        ASSERT_TRUE(RunUntil(
            [] {
                auto* b = Find("UI/ChestCanvas/Buttons/CollectButton");
                return b && b->ActiveInHierarchy();
            },
            60));
        Frames(30);
    }
    bool Tap(const char* button) { return player->TapButton(std::string("UI/ChestCanvas/Buttons/") + button); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    std::vector<int> Gains() const {
        return {coins->Value() - before[0], hints->Value() - before[1], undos->Value() - before[2]};
    }
    // Gives one entry per matching parameter, in the order of the events. The key must hold a
    // string, as std::get throws on another type.
    static std::vector<std::string> Reported(const char* event, const char* key) {
        std::vector<std::string> out;
        for (const auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == event)
                for (const auto& [k, value] : e.params)
                    if (k == key) out.push_back(std::get<std::string>(value));
        return out;
    }
    static std::vector<std::string> Actions() { return Reported("reward_popup_action", "action"); }

    Resource_HardCurrency* coins = nullptr;
    Resource_SoftCurrency *hints = nullptr, *undos = nullptr;
    monetization::AdsSystem* ads = nullptr;
    std::vector<int> before;
    std::vector<double> collectedAt, flightEndedAt;
    int prizes = 0;
};

TEST_F(ChestScreenTest, CollectCreditsTheOtherRewardsAtOnceAndTheCoinsByTheirFlight) {
    Open({{coins, 50}, {hints, 2}, {undos, 1}});
    EXPECT_EQ(SlotText(1), "x50");
    // Remembers how many actions were reported before the press; the check further down looks only
    // at those added after it.
    const std::size_t actions = Actions().size();
    ASSERT_TRUE(Tap("CollectButton"));
    Frames(1);
    EXPECT_EQ(Gains(), (std::vector<int>{0, 2, 1})) << "the coins fly";
    EXPECT_FALSE(ButtonsShown()) << "one press collects";
    EXPECT_EQ(Asset<framework::StringVariable>("PlayerData_ChestPrize")->Value(), "") << "kept no more";
    // The pending amount carries the 50 coins from the press until the flight credits them, then
    // returns to 0.
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CoinsToAward")->Value(), 50) << "booked in the same frame";
    ASSERT_TRUE(RunUntil([this] { return !collectedAt.empty(); }, 60 * 10));
    EXPECT_EQ(Gains(), (std::vector<int>{50, 2, 1}));
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CoinsToAward")->Value(), 0);
    ASSERT_EQ(flightEndedAt.size(), 1u);
    // The collected event follows the end of the flight by 0.1 s, give or take one frame: for a
    // flight ending at 2.000, between about 2.083 and 2.117.
    EXPECT_NEAR(collectedAt.front() - flightEndedAt.front(), 0.1, 1.0 / 60 + 1e-6);
    // The extra frames let the popup close and would expose a second collected event.
    Frames(10);
    EXPECT_FALSE(ChestShown()) << "back where the chest opened";
    EXPECT_EQ(Screen(), "MainMenuState");
    EXPECT_EQ(collectedAt.size(), 1u);
    const std::vector<std::string> after = Actions();
    EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<long>(actions), after.end()),
              (std::vector<std::string>{"collect", "collect", "collect"}))
        << "one report per reward";
    EXPECT_EQ(Reported("resource_source", "type"), (std::vector<std::string>{"progress", "progress", "progress"}))
        << "each reward reported once credited";
}

TEST_F(ChestScreenTest, TheDoubleCreditsOnceWhateverTheAdAnswers) {
    using Outcome = monetization::RewardedAdsStandIn::Outcome;
    struct Case {
        const char* name;
        Outcome outcome;
        int deliveries;
        std::vector<int> gains;  // coins, hints, undos
        std::vector<std::string> slots;
    };
    const std::vector<Case> cases = {
        {"rewarded", Outcome::Reward, 1, {100, 4, 2}, {"x100", "x4", "x2"}},
        {"rewarded twice", Outcome::Reward, 2, {100, 4, 2}, {"x100", "x4", "x2"}},
        {"nothing loaded (online: granted)", Outcome::NotLoaded, 2, {100, 4, 2}, {"x100", "x4", "x2"}},
        {"closed early", Outcome::NoReward, 1, {0, 0, 0}, {"x50", "x2", "x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->rewardedAds.outcome = c.outcome;
        ads->rewardedAds.deliveries = c.deliveries;
        // The wait below ends as soon as this list has an entry, so one left from the previous
        // case would end it at once.
        collectedAt.clear();
        Open({{coins, 50}, {hints, 2}, {undos, 1}});
        // The row with nothing loaded counts on being online for its grant.
        Asset<services::InternetReachability>("InternetReachability")->hasInternet = true;
        ASSERT_TRUE(Tap("DoubleButton"));
        Frames(1);
        EXPECT_FALSE(ButtonsShown()) << "one press at a time";
        // 65 frames, a little over the ad's one second at 60 frames per second.
        Frames(60 * 1 + 5);  // the stand-in's ad plays for a second
        EXPECT_EQ(std::vector<std::string>({SlotText(1), SlotText(2), SlotText(3)}), c.slots);
        // Zero gains mark the case without a reward: the slots keep x50, x2, x1, and a plain
        // collect must then bring exactly 50, 2 and 1.
        if (c.gains[0] == 0) {
            EXPECT_TRUE(ButtonsShown()) << "no reward: the buttons again";
            EXPECT_EQ(Gains(), c.gains);
            // And the chest can still be collected.
            ASSERT_TRUE(Tap("CollectButton"));
        }
        ASSERT_TRUE(RunUntil([this] { return !collectedAt.empty(); }, 60 * 10));
        Frames(30);
        EXPECT_EQ(Gains(), c.gains[0] == 0 ? (std::vector<int>{50, 2, 1}) : c.gains);
        EXPECT_EQ(collectedAt.size(), 1u);
        EXPECT_FALSE(ChestShown());
    }
    std::vector<std::string> doubles;
    for (const std::string& a : Actions())
        if (a == "double") doubles.push_back(a);
    // 3 rewards times 4 cases make 12. The ad closed early counts too, so the report belongs to
    // the press and not to the reward.
    EXPECT_EQ(doubles.size(), 3u * cases.size()) << "each press reports its three rewards";
}

// Every coin flight of the scene has its own particle progress, with the
// pending coins on both sides.
TEST_F(ChestScreenTest, TheScenesCoinFlightsAreWiredInPairs) {
    // Has to exist before the restart, so that it catches lines logged while the scene loads.
    framework::testing::LogCapture log;
    NewProcess();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    for (const std::string& line : log.console) {
        EXPECT_EQ(line.find(RewardsGiver::kSharedProgressError), std::string::npos) << line;
        EXPECT_EQ(line.find(RewardsGiver::kPendingPairError), std::string::npos) << line;
    }
    // Without this count, a scene that lacks the givers would log no errors and pass.
    int givers = 0;
    for (const char* path : {"UI/ChestCanvas/CoinsParticles", "UI/FreeCoinsCanvas/CoinsParticles"})
        if (Find(path) && Find(path)->GetComponent<RewardsGiver>()) ++givers;
    EXPECT_EQ(givers, 2) << "the chest's and the offer's";
}

TEST_F(ChestScreenTest, AChestWithoutCoinsIsCollectedWithThePress) {
    Open({{hints, 2}, {undos, 1}});
    ASSERT_TRUE(Tap("CollectButton"));
    Frames(1);
    // One frame is enough here, whereas a prize with coins waits for the flight and the 0.1 s
    // after it.
    EXPECT_EQ(collectedAt.size(), 1u) << "no flight to wait for";
    EXPECT_EQ(Gains(), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(flightEndedAt.empty());
}

}  // namespace
}  // namespace economy

namespace economy {
namespace {

// With a threshold of 1 the first won level fills the chest: it opens over
// the win screen, the autoplayer collects it and the next level starts.
TEST_F(ChestScreenTest, AWonLevelOpensTheChestOverTheWinScreenAndTheAutoplayerCollectsIt) {
    Asset<WinChestHandler>("WinChestHandler")->SetProgressPointsToUnlock(1);
    // Stays at -1 if the chest never opens, which fails the check for a positive amount below.
    int prizeCoins = -1;
    std::string under;
    Asset<framework::ResourceRewardArrayEvent>("OnChestOpen")->Subscribe(
        framework::ResourceRewardArrayEvent::ListenerType([&](const std::vector<ResourceReward*>& rewards) {
            prizeCoins = 0;
            for (const ResourceReward* r : rewards)
                if (r->baseReward.resourceItem == coins) prizeCoins += r->TotalAmount();
            // The chest screen has opened (it listens first); the win screen is the popup beneath.
            const ui::UIStateBase* beneath = System()->PreviousPopupStates().Peek();
            under = beneath ? beneath->Name() : "";
        }));
    const int coinsBefore = coins->Value();
    // Collecting alone does not end the wait: level 2 must be in play with no popup in focus,
    // which shows that the win screen has gone too.
    ASSERT_TRUE(RunUntil([this] { return !collectedAt.empty() && PlayingLevel() == 2 && Screen() == "GameplayState" &&
                                          !System()->IsFocusedStatePopup(); },
                         60 * 120, true));
    EXPECT_EQ(under, "WinScreen");
    Frames(30);
    EXPECT_EQ(collectedAt.size(), 1u);
    EXPECT_GT(prizeCoins, 0);
    // The starting value dates from before the level was played, so coins from any other source on
    // the way would also break this equality.
    EXPECT_EQ(coins->Value() - coinsBefore, prizeCoins) << "credited once, by the flight";
    EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CoinsToAward")->Value(), 0);
    EXPECT_EQ(Asset<framework::StringVariable>("PlayerData_ChestPrize")->Value(), "");
}

}  // namespace
}  // namespace economy

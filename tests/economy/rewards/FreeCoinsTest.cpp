/*
 * Checks the free-coins popup that the running game offers when the player leaves the shop: when
 * it appears, when it must not, and what watching its ad pays. The fixture enters gameplay first,
 * so that going back from the shop leads there, and a listener on the offer records the amount at
 * each showing. The tests then go through the shop with LeaveShopFor and count frames around the
 * quarter-second delay. Analytics events are cleared once in SetUp and pile up over the rows of a
 * test, so the final checks cover all rows together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/UI_AskRewardedAd.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "monetization/ads/AdsSystem.h"
#include "platform/AnalyticsClient.h"

namespace economy {
namespace {

// The free-coins offer of the running game, met by leaving the shop screen.
class FreeCoinsTest : public app::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        platform::AnalyticsClient::Instance().Clear();
        offer = Asset<UI_AskRewardedAd>("UI_AskRewardedAd");
        ads = Asset<monetization::AdsSystem>("AdsSystem");
        coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
        offer->OnRewardedAdPopupShow += framework::Listener<const ResourceReward&, bool>(
            [this](const ResourceReward& r, bool) { shownAmounts.push_back(r.baseReward.amount); });
        Asset<ui::UIStateBase>("GameplayState")->Activate();
        Frames(30);
        ASSERT_EQ(Screen(), "GameplayState");
    }
    static ui::UIStateBase* State(const char* name) { return Asset<ui::UIStateBase>(name); }
    static bool OfferShown() {
        auto* s = System();
        // Both parts are needed: some popup has focus, and it is this one and not, say, the
        // settings.
        return s->IsFocusedStatePopup() && s->CurrentPopupState() == State("AskRewardedPopup");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    // Into the shop and out again to `to` (a screen or a popup).
    void LeaveShopFor(ui::UIStateBase* to) {
        State("ShopState")->Activate();
        Frames(5);
        // Gameplay is reached by the back action, as a player leaves the shop; other targets need
        // an explicit state change.
        if (to == State("GameplayState"))
            System()->OnBack_Screen();
        else
            System()->ChangeState(to);
    }
    // Collects the values in the order the events were recorded. std::get throws on another type,
    // so this suits only keys that hold strings.
    static std::vector<std::string> Reports(const char* event, const char* key) {
        std::vector<std::string> out;
        for (const auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == event)
                for (const auto& [k, value] : e.params)
                    if (k == key) out.push_back(std::get<std::string>(value));
        return out;
    }

    UI_AskRewardedAd* offer = nullptr;
    monetization::AdsSystem* ads = nullptr;
    Resource_HardCurrency* coins = nullptr;
    std::vector<int> shownAmounts;
};

TEST_F(FreeCoinsTest, LeavingTheShopOffersCoinsAQuarterSecondLaterWhenAnAdIsReady) {
    struct Case {
        const char* name;
        bool ready;
        bool excludeGameplay;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"ready", true, false, true},
        {"no ad ready", false, false, false},
        {"left for an excluded state", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->rewardedAds.ready = c.ready;
        // The list belongs to the shared asset, so a copy is kept and put back at the end of the
        // row; otherwise the exclusion would carry over into later rows.
        const auto excluded = offer->dontAskStates;
        if (c.excludeGameplay) offer->dontAskStates.push_back(State("GameplayState"));
        shownAmounts.clear();
        LeaveShopFor(State("GameplayState"));
        Frames(13);  // 0.2 s
        EXPECT_FALSE(OfferShown());
        // 19 frames in all, about 0.32 s, which is past the quarter second; the 13 before were
        // about 0.22 s.
        Frames(6);
        EXPECT_EQ(OfferShown(), c.offered);
        EXPECT_EQ(shownAmounts.size(), c.offered ? 1u : 0u);
        if (OfferShown()) {
            ASSERT_TRUE(player->TapButton("UI/FreeCoinsCanvas/Panel/Buttons/CloseButton"));
            Frames(30);
            EXPECT_FALSE(OfferShown());
            EXPECT_EQ(Screen(), "GameplayState");
        }
        offer->dontAskStates = excluded;
    }
    // One report for three rows, because only the first row opens the popup.
    EXPECT_EQ(Reports("reward_popup_show", "type"), (std::vector<std::string>{"close_shop"}));
}

TEST_F(FreeCoinsTest, OnlyTheStateChangeLeavingTheShopAsks) {
    LeaveShopFor(State("SettingsPopup"));
    Frames(30);
    ASSERT_TRUE(OfferShown()) << "a popup is not excluded";
    offer->ClosePopup();
    Frames(10);
    // This change starts from the closed offer and not from the shop, so it must not ask again.
    // The 60 frames after it are four times the delay.
    System()->ChangeState(State("GameplayState"));
    Frames(60);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(shownAmounts.size(), 1u);

    // Moving on before the quarter second is up: no offer over the state left for.
    shownAmounts.clear();
    LeaveShopFor(State("GameplayState"));
    // About 0.08 s, so the next state change falls inside the delay.
    Frames(5);
    State("LevelMapState")->Activate();
    Frames(60);
    EXPECT_FALSE(OfferShown());
    EXPECT_TRUE(shownAmounts.empty());
}

TEST_F(FreeCoinsTest, AWatchedAdFliesTheOfferedCoinsThenClosesThePopup) {
    using Outcome = monetization::RewardedAdsStandIn::Outcome;
    struct Case {
        const char* name;
        Outcome outcome;
        int deliveries;
        int gain;
    };
    // A second reward answer for the same ad must not add another 25, and an ad closed early pays
    // nothing but still closes the popup.
    const std::vector<Case> cases = {
        {"completed", Outcome::Reward, 1, 25},
        {"rewarded twice", Outcome::Reward, 2, 25},
        {"closed early", Outcome::NoReward, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->rewardedAds.outcome = c.outcome;
        ads->rewardedAds.deliveries = c.deliveries;
        // Read when the offer opens, not when the asset was loaded.
        Asset<framework::IntVariable_Configurable>("FreeCoinsAmount")->SetValue(25);
        LeaveShopFor(State("GameplayState"));
        Frames(30);
        ASSERT_TRUE(OfferShown());
        const int before = coins->Value();
        // The placement list keeps growing over the rows, so it is compared with its size before
        // the press.
        const std::size_t asked = ads->rewardedAds.Placements().size();
        ASSERT_TRUE(player->TapButton("UI/FreeCoinsCanvas/Panel/Buttons/WatchButton"));
        Frames(2);
        offer->ShowRewardedAd();  // a second press asks for no second ad
        EXPECT_EQ(ads->rewardedAds.Placements().size(), asked + 1);
        EXPECT_EQ(ads->rewardedAds.Placements().back(), "reward_shop_close");
        ASSERT_TRUE(RunUntil([] { return !OfferShown(); }, 60 * 10));
        // Gives coins still in flight another second to land before the balance is read.
        Frames(60);
        EXPECT_EQ(coins->Value() - before, c.gain);
        // Nothing may be left waiting to be awarded, or the coins would still be owed after the
        // popup has closed.
        EXPECT_EQ(Asset<framework::IntVariable>("PlayerData_CoinsToAward")->Value(), 0);
        EXPECT_EQ(Screen(), "GameplayState");
        EXPECT_FALSE(System()->IsFocusedStatePopup());
    }
    // The press is reported in all three rows, even when the ad is closed early; the grant below
    // is reported only for the two rows that pay.
    EXPECT_EQ(Reports("reward_popup_action", "action"), (std::vector<std::string>{"collect", "collect", "collect"}));
    EXPECT_EQ(Reports("resource_source", "type"), (std::vector<std::string>{"close_shop", "close_shop"}))
        << "the granted coins, once landed";
}

}  // namespace
}  // namespace economy

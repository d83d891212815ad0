// Buying a power-up from its button in the running game: pressed with none
// left, the hint (and the others) buys one unit for coins or a rewarded ad
// and is used at once; the button's looks follow the count and the coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "economy/resources/CurrencyManager.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "economy/rewards/UI_InGameCurrencyShop.h"
#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/runtime/LogCapture.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "framework/variables/IntVariable_Configurable.h"
#include "gameplay/hints/HintDisplayer.h"
#include "gameplay/solver/LevelSolverComponent.h"
#include "monetization/ads/AdsSystem.h"
#include "services/connectivity/InternetReachability.h"

namespace economy {
namespace {

using Outcome = monetization::RewardedAdsStandIn::Outcome;

// Ends in a slash so that a button's name can be appended directly.
constexpr const char* kBar = "UI/GameplayCanvas/Safe/BottomBar/";
// Above every power-up's start level.
constexpr int kLevel = 12;

// Count is for units left, Buy for none left with coins that cover the price, and Ad for none left
// when coins cannot be used or fall short.
enum class Look { Count, Ad, Buy };
// Lets the tests compare looks as text, so a failure prints "buy" or "ad" and not a bare number.
const char* Name(Look l) { return l == Look::Count ? "count" : l == Look::Ad ? "ad" : "buy"; }

// Puts each test on a resting board in a running level, with ads answering after a short delay and
// the connection reported as up. Tests then write the stock, coin and price assets, press real
// buttons, and read the result from those assets and from what the buttons draw.
class PowerUpPurchaseTest : public app::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        framework::Log::InstallAsEngineSink();
        ads = Asset<monetization::AdsSystem>("AdsSystem");
        // Six frames, so an ad's answer arrives after the press has been handled; SettleHint waits
        // three times as long.
        ads->rewardedAds.answerDelay = 0.1f;
        Asset<services::InternetReachability>("InternetReachability")->hasInternet = true;
        coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
        hints = Asset<Resource_SoftCurrency>("PlayerData_Hints");
        price = Asset<framework::IntVariable_Configurable>("CostHints");
        coinsAllowed = Asset<framework::BoolVariable_Configurable>("UseCoinsForPowerUps");
        // StartLevel's ASSERTs return only from StartLevel itself; this wrapper makes SetUp stop
        // as well.
        ASSERT_NO_FATAL_FAILURE(StartLevel(kLevel));
    }

    static engine::SceneObject* Find(const std::string& path) {
        // Looks the object up by path at each call and gives null while the main scene is not
        // loaded.
        engine::Scene* main = E().Scenes().GetSceneByName(app::kMainSceneName);
        return main ? main->Find(path) : nullptr;
    }
    static gameplay::HintDisplayer* Hints() { return Find("Guidance")->GetComponent<gameplay::HintDisplayer>(); }
    static UI_InGameCurrencyShop* Shop(const char* button) {
        return Find(std::string(kBar) + button)->GetComponent<UI_InGameCurrencyShop>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    // Adding a half before the cast rounds to the nearest frame: 0.3 s gives 18 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    void StartLevel(int n) {
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Frames(30);
        // Both level values are written before Play is pressed, since the wait below ends only
        // when the playing level is n.
        Asset<framework::IntVariable>("PlayerData_CurrentLevel")->SetValue(n);
        Asset<framework::IntVariable>("PlayerData_PlayingLevel")->SetValue(n);
        Frames(2);
        ASSERT_TRUE(player->TapButton("UI/MainMenuCanvas/Safe/PlayButton"));
        // The screen alone is not enough: the board must exist and have come to rest, so that
        // presses do not meet a board still moving.
        ASSERT_TRUE(RunUntil([n] { return Screen() == "GameplayState" && PlayingLevel() == n && Board() &&
                                          app::AutoPlayer::BoardAtRest(*Board()); },
                             600));
        Seconds(1.f);
    }
    // Waits out the solver and the hint's own delays after a press.
    void SettleHint() {
        // The press and the ad's answer must come first: a solver that has not started is also not
        // solving, and the wait below would end at once.
        Frames(3);
        Seconds(0.3f);  // the ad's answer
        RunUntil([] { return !Find("Guidance")->GetComponent<gameplay::LevelSolverComponent>()->Solver()->IsSolving(); },
                 60 * 8);
        Seconds(0.6f);
    }

    // How visible a look's picture is, with its canvas groups.
    static float Shown(const std::string& button, const char* part) {
        engine::SceneObject* o = Find(std::string(kBar) + button + "/Looks/" + part);
        // Multiplies the picture's own alpha by each canvas group from the part up to, but not
        // including, the button: a picture at 1 under groups of 0.5 and 0.5 counts as 0.25.
        float a = o->GetComponent<engine::Graphic>()->color.a;
        for (engine::SceneObject* p = o; p && p->Name() != button; p = p->Parent())
            if (auto* g = p->GetComponent<engine::CanvasGroup>()) a *= g->alpha;
        return a;
    }
    // The one look a button shows; a half-shown mix fails the test.
    static Look Showing(const std::string& button) {
        const bool circle = Shown(button, "Badge") > 0.9f;
        const bool ad = Shown(button, "AdBadge") > 0.9f, buy = Shown(button, "Price") > 0.9f;
        // Uses the number on the badge and not the badge itself, as the circle also lies under the
        // ad badge. In the ad look this is 0 + 1 + 0; two looks drawn over each other would give
        // about 2.
        const float any = Shown(button, "Badge/Count") + Shown(button, "AdBadge") + Shown(button, "Price");
        EXPECT_NEAR(any, 1.f, 0.1f) << button << ": one look at a time";
        if (buy) {
            EXPECT_FALSE(circle) << button << ": the price takes the circle's place";
            return Look::Buy;
        }
        EXPECT_TRUE(circle) << button << ": the count and the ad badge sit on the circle";
        return ad ? Look::Ad : Look::Count;
    }

    monetization::AdsSystem* ads = nullptr;
    Resource_HardCurrency* coins = nullptr;
    Resource_SoftCurrency* hints = nullptr;
    framework::IntVariable_Configurable* price = nullptr;
    framework::BoolVariable_Configurable* coinsAllowed = nullptr;
};

// The counts and the coins are loaded after the buttons first wake: the
// looks asked for meanwhile must not be left behind on the board.
TEST_F(PowerUpPurchaseTest, AFreshStartShowsEveryCountOnItsCircle) {
    // Nothing is written to the stocks here, so the looks come purely from the values loaded at
    // start.
    for (const char* button : {"UndoButton", "RestartButton", "HintButton", "ExtraBottleButton", "InversionButton"}) {
        SCOPED_TRACE(button);
        EXPECT_STREQ(Name(Showing(button)), "count");
    }
}

// Each row presses the hint button the way a player does.
TEST_F(PowerUpPurchaseTest, PressingTheHintWithNoneLeftBuysOneAndUsesIt) {
    struct Row {
        const char* name;
        int hintsBefore, coinsBefore;
        bool coinsAllowed;
        Outcome outcome;
        int deliveries;
        int coinsAfter;
        bool adAsked, hintShown;
    };
    // With the price at 100, 120 coins leave 20 and no ad is asked for, while 50 coins stay
    // untouched and lead to the ad. An ad that is not loaded still gives the unit while online,
    // but one closed early does not.
    const std::vector<Row> rows = {
        {"coins cover the price", 0, 120, true, Outcome::Reward, 1, 20, false, true},
        {"coins short of the price: the ad", 0, 50, true, Outcome::Reward, 1, 50, true, true},
        {"coins switched off: the ad", 0, 120, false, Outcome::Reward, 1, 120, true, true},
        {"an ad answered twice gives one hint", 0, 50, true, Outcome::Reward, 2, 50, true, true},
        {"no ad loaded while online: given anyway", 0, 50, true, Outcome::NotLoaded, 1, 50, true, true},
        {"the ad closed early gives nothing", 0, 50, true, Outcome::NoReward, 1, 50, true, false},
        {"hints left: an ordinary hint", 2, 120, true, Outcome::Reward, 1, 120, false, true},
    };
    price->SetValue(100);
    int bought = 0;
    int last = hints->Value();
    // A bought unit is used at once, so the stock goes 0, 1, 0 and its final value hides the
    // purchase. Adding up only the upward steps reveals it, and would show 2 if an ad paid twice.
    const framework::Listener<> counting([&] {
        if (hints->Value() > last) bought += hints->Value() - last;
        last = hints->Value();
    });
    hints->Subscribe(counting);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Clears the previous row's hint, so that ShowingHint() speaks for this press.
        Hints()->ResetHint();
        coinsAllowed->SetValue(r.coinsAllowed);
        coins->SetValue(r.coinsBefore);
        hints->SetValue(r.hintsBefore);
        // Must follow the writes above: setting the stock from 0 to 2 also reaches the listener
        // and would count as two units bought.
        last = r.hintsBefore;
        bought = 0;
        // The connectivity probe may have run since: online, as the rows say.
        Asset<services::InternetReachability>("InternetReachability")->hasInternet = true;
        ads->rewardedAds.outcome = r.outcome;
        ads->rewardedAds.deliveries = r.deliveries;
        const std::size_t asked = ads->rewardedAds.Placements().size();
        Frames(2);
        ASSERT_TRUE(player->TapButton(std::string(kBar) + "HintButton"));
        SettleHint();
        EXPECT_EQ(coins->Value(), r.coinsAfter);
        EXPECT_EQ(ads->rewardedAds.Placements().size(), asked + (r.adAsked ? 1 : 0));
        // The last placement is read only if the list has grown; otherwise it would be an earlier
        // row's, or the list could be empty.
        if (r.adAsked && ads->rewardedAds.Placements().size() > asked) {
            EXPECT_EQ(ads->rewardedAds.Placements().back(), "reward_gameplay_hint");
        }
        EXPECT_EQ(bought, r.hintsBefore == 0 && r.hintShown ? 1 : 0);
        EXPECT_EQ(Hints()->ShowingHint(), r.hintShown) << "the bought hint is used at once";
        // With 2 hints one is used and 1 remains; with none, the bought unit is used and 0
        // remains. The ad closed early leaves the stock as it was.
        EXPECT_EQ(hints->Value(), r.hintShown ? std::max(0, r.hintsBefore - 1) : r.hintsBefore);
    }
    // The listener refers to local variables, so it has to be removed before they go out of scope.
    hints->Unsubscribe(counting);
}

// The buy event is the power-up's own: a stock with units left, or another
// stock, is not bought.
TEST_F(PowerUpPurchaseTest, TheBuyEventIsIgnoredWithUnitsLeftOrForAnotherStock) {
    price->SetValue(100);
    // Plenty for the price of 100, so a purchase that does not happen cannot be put down to
    // missing coins.
    coins->SetValue(500);
    auto* onBuy = Asset<framework::BuyResourceEvent>("OnBuyResource");
    auto* undos = Asset<Resource_SoftCurrency>("PlayerData_Undos");
    hints->SetValue(2);
    undos->SetValue(0);
    Frames(2);
    // Invoked directly because the button itself would use a hint here and not ask to buy one.
    onBuy->Invoke(hints);
    onBuy->Invoke(undos);  // the undo has no purchase
    Frames(10);
    EXPECT_EQ(hints->Value(), 2);
    EXPECT_EQ(undos->Value(), 0);
    EXPECT_EQ(coins->Value(), 500);
}

// The looks follow the count and the coins, on every purchasable button.
TEST_F(PowerUpPurchaseTest, TheLooksFollowTheCountAndTheCoins) {
    struct Button {
        const char* name;
        const char* stock;
        const char* price;
    };
    const Button buttons[] = {{"HintButton", "PlayerData_Hints", "CostHints"},
                              {"ExtraBottleButton", "PlayerData_ExtraBottles", "CostExtraBottles"},
                              {"InversionButton", "PlayerData_Inversions", "CostInversions"}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        auto* stock = Asset<Resource_SoftCurrency>(b.stock);
        auto* cost = Asset<framework::IntVariable_Configurable>(b.price);
        cost->SetValue(100);
        coinsAllowed->SetValue(true);
        struct Step {
            const char* name;
            int count, coins;
            bool allowed;
            Look look;
        };
        // The steps run in order, each starting from the values the last one left. They also fix
        // the boundary: 100 coins cover a price of 100, 99 do not.
        const std::vector<Step> steps = {
            {"units left", 3, 500, true, Look::Count},
            {"none left, coins cover the price", 0, 500, true, Look::Buy},
            {"only the coins change: below the price", 0, 40, true, Look::Ad},
            {"only the coins change: the price again", 0, 100, true, Look::Buy},
            {"a unit comes back", 1, 100, true, Look::Count},
            {"none left, coins switched off", 0, 100, false, Look::Ad},
            {"a unit comes back, coins off", 1, 100, false, Look::Count},
            {"none left, coins short", 0, 99, true, Look::Ad},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            // Only what the step changes is written: a write of the count
            // alone re-applies the look.
            coinsAllowed->SetValue(s.allowed);
            if (coins->Value() != s.coins) coins->SetValue(s.coins);
            if (stock->Value() != s.count) stock->SetValue(s.count);
            // Leaves time for the change of look to finish, since Showing() fails on a half-faded
            // mix.
            Seconds(0.8f);
            EXPECT_STREQ(Name(Showing(b.name)), Name(s.look));
        }
        EXPECT_EQ(Find(std::string(kBar) + b.name + "/Looks/Price/Amount")->GetComponent<engine::Text>()->text, "100");
        // Refills the stock, so this button is back to its count look before the next one is
        // tried.
        stock->SetValue(3);
        Seconds(0.5f);
    }
}

// A look asked for under a popup waits for the board, then shows.
TEST_F(PowerUpPurchaseTest, ALookAskedUnderAPopupShowsWhenTheBoardComesBack) {
    price->SetValue(100);
    coins->SetValue(500);
    hints->SetValue(3);
    Seconds(0.5f);
    ASSERT_STREQ(Name(Showing("HintButton")), "count");
    Asset<ui::UIStateBase>("SettingsPopup")->Activate();
    Seconds(0.5f);
    // The stock runs out while the popup covers the board, so the new look has to be remembered
    // until the board returns.
    hints->SetValue(0);
    Seconds(0.5f);
    System()->OnBack();
    Seconds(1.f);
    ASSERT_EQ(Screen(), "GameplayState");
    EXPECT_STREQ(Name(Showing("HintButton")), "buy");
    // The same again in the other direction, from the price back to the count.
    Asset<ui::UIStateBase>("SettingsPopup")->Activate();
    Seconds(0.5f);
    hints->SetValue(2);
    Seconds(0.5f);
    System()->OnBack();
    Seconds(1.f);
    EXPECT_STREQ(Name(Showing("HintButton")), "count");
}

// Prices the remote configuration gets wrong, and a stock with no price row.
TEST_F(PowerUpPurchaseTest, ABrokenPriceNeitherGivesFreeCoinsNorBlocksTheButton) {
    framework::testing::LogCapture log;
    hints->SetValue(0);
    coins->SetValue(30);
    price->SetValue(-50);
    Seconds(0.5f);
    UI_InGameCurrencyShop* shop = Shop("HintButton");
    // A negative price is read as 0. Charged as it stands, -50 would turn 30 coins into 80.
    EXPECT_EQ(shop->Price(), 0);
    Hints()->ResetHint();
    ASSERT_TRUE(player->TapButton(std::string(kBar) + "HintButton"));
    SettleHint();
    EXPECT_EQ(coins->Value(), 30) << "a negative price pays the player nothing";
    EXPECT_TRUE(Hints()->ShowingHint());
    bool logged = false;
    for (const auto& line : log.crash)
        logged |= line.find("PlayerData_Hints") != std::string::npos && line.find("-50") != std::string::npos;
    EXPECT_TRUE(logged) << "the negative price is logged with the stock";

    // Without a row the price is unknown: the ad look, and the enable step completes.
    auto* manager = Asset<CurrencyManager>("CurrencyManager");
    // The manager is a shared asset, so its rows are copied here and put back at the end of the
    // test.
    const auto rows = manager->currencies;
    std::erase_if(manager->currencies, [this](const Currency& c) { return c.currency == hints; });
    // Far more than any price used here, so the ad look below comes from the unknown price and not
    // from too few coins.
    coins->SetValue(5000);
    engine::SceneObject* button = Find(std::string(kBar) + "HintButton");
    // Switching the button off and on runs its enable step again, this time with the row gone.
    button->SetActive(false);
    button->SetActive(true);
    Seconds(0.8f);
    // No value differs from 0: it means the price is unknown, whereas the negative price above
    // still counted as known.
    EXPECT_FALSE(shop->Price().has_value());
    EXPECT_TRUE(shop->IsActiveAndEnabled());
    EXPECT_TRUE(Asset<framework::BoolVariable>("IsDisplayingBuyHints")->Value());
    EXPECT_STREQ(Name(Showing("HintButton")), "ad");
    logged = false;
    for (const auto& line : log.crash) logged |= line.find(kResourceNotFoundMessage) != std::string::npos;
    EXPECT_TRUE(logged);
    manager->currencies = rows;
}

// A second purchase for the hint would make one press buy twice.
TEST_F(PowerUpPurchaseTest, ASecondShopForTheSameStockIsRefused) {
    framework::testing::LogCapture log;
    engine::SceneObject* other = Find("UI")->CreateChild("SecondHintShop");
    // Kept inactive until its fields are filled in, so the shop first wakes with everything it
    // needs.
    other->SetActive(false);
    auto* second = other->AddComponent<UI_InGameCurrencyShop>();
    second->resourceOwned = hints;
    second->onBuyResource = Asset<framework::BuyResourceEvent>("OnBuyResource");
    second->coinsOwned = coins;
    second->currencyManager = Asset<CurrencyManager>("CurrencyManager");
    second->useCoinsForPowerUps = coinsAllowed;
    other->SetActive(true);
    Frames(2);
    // The newcomer gives way and the scene's own shop keeps working; the log names the refused
    // object so that it can be found.
    EXPECT_TRUE(second->Refused());
    EXPECT_FALSE(Shop("HintButton")->Refused());
    bool logged = false;
    for (const auto& line : log.crash) logged |= line.find("SecondHintShop") != std::string::npos;
    EXPECT_TRUE(logged);

    price->SetValue(100);
    coins->SetValue(300);
    hints->SetValue(0);
    Hints()->ResetHint();
    Frames(2);
    ASSERT_TRUE(player->TapButton(std::string(kBar) + "HintButton"));
    SettleHint();
    // One purchase takes 300 to 200; had both shops answered the press, 100 would be left.
    EXPECT_EQ(coins->Value(), 200) << "one press, one purchase";
}

// With restarts free, the restart button never offers a purchase.
TEST_F(PowerUpPurchaseTest, FreeRestartsKeepTheRestartButtonsNormalLook) {
    auto* restarts = Asset<Resource_SoftCurrency>("PlayerData_Restarts");
    auto* monetised = Asset<framework::BoolVariable_Configurable>("MonetiseRestarts");
    // A price of 10 against 500 coins means that only the switch decides between the two looks.
    Asset<framework::IntVariable_Configurable>("CostRestarts")->SetValue(10);
    coins->SetValue(500);
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "monetised" : "free");
        monetised->SetValue(on);
        restarts->SetValue(0);
        Seconds(0.8f);
        EXPECT_STREQ(Name(Showing("RestartButton")), on ? "buy" : "count");
        // The flag has to agree with the look: with no restarts left it is set only while restarts
        // are monetised.
        EXPECT_EQ(Asset<framework::BoolVariable>("IsDisplayingBuyRestarts")->Value(), on);
        // Refilled, so that writing 0 in the next pass is a real change of the stock.
        restarts->SetValue(3);
        Seconds(0.5f);
    }
}

}  // namespace
}  // namespace economy

/*
 * Checks the shop on two levels. The first two tests drive a bare ShopSystem with local items and
 * cover the text form of the bought ids and the refusal of an id at load. The CoinShopTest cases
 * run the whole game: the fixture waits for the main menu, fetches the assets, opens the shop
 * screen and taps rows at their place on screen. Results are then read from the resource values,
 * the row's widgets, the analytics events and the crash log. The assets keep their values within a
 * test, so a loop over several purchases has to reset them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"
#include "economy/shop/ShopItemUI.h"
#include "economy/shop/ShopItemUI_Image.h"
#include "economy/shop/ShopSystem.h"
#include "economy/shop/ShopUI.h"
#include "engine/core/RectTransform.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/io/PreferenceStore.h"
#include "monetization/ads/AdsSystem.h"
#include "platform/AnalyticsClient.h"
#include "platform/CrashLog.h"

namespace economy {
namespace {

// The bought-ids text on its own: plain values, no game.
TEST(ShopSystemTest, BoughtIdsAreJoinedWithCommasAndReadBack) {
    ShopSystem shop;
    ShopSystem_Item a, b;
    a.Id = "a";
    b.Id = "b";
    a.shopSystem = b.shopSystem = &shop;
    shop.OnItemBought(&a);
    shop.OnItemBought(&b);
    shop.OnItemBought(&a);  // bought again by a second listener: kept once
    EXPECT_EQ(shop.Serialize(), "a,b");

    struct Case {
        const char* text;
        std::vector<std::string> ids;
    };
    // Empty pieces between commas are kept, so "a,,b" with its two commas reads back as three ids,
    // and joining them gives the same text again.
    const std::vector<Case> cases = {
        {"a,b", {"a", "b"}},
        {"", {""}},
        {"a,,b", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each call replaces the whole list. If it appended, the ids of the case before would
        // still be there and the comparison would fail.
        shop.Deserialize(c.text);
        EXPECT_EQ(shop.purchasedItems, c.ids);
        EXPECT_EQ(shop.Serialize(), c.text);
    }
    shop.Deserialize("");
    EXPECT_FALSE(a.IsBought()) << "the one empty id of an empty text matches no item";
}

// The comma separates ids in the saved text, so "bundle,2" would read back as "bundle" and "2",
// and the first of these would mark the good item as bought. Loading drops such an item, reports
// it and keeps the rest of the shop.
TEST(ShopSystemTest, AnItemIdWithACommaIsRefusedAtLoad) {
    ShopSystem shop;
    ShopSystem_Item good, bad;
    good.Id = "bundle";
    bad.Id = "bundle,2";
    shop.shopItems = {&good, &bad};
    shop.OnLoaded();
    const auto errors = shop.TakeLoadErrors();
    // ASSERT rather than EXPECT, because the next line indexes errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].problem.find("bundle,2"), std::string::npos) << errors[0].problem;
    EXPECT_EQ(shop.shopItems, (std::vector<ShopSystem_Item*>{&good}));
}

// The coin shop of the running game, on the shop screen.
class CoinShopTest : public app::testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The wait is capped at 600. If the menu is not reached, the ASSERT leaves SetUp before
        // Find, and googletest skips the test body.
        ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
        Find();
    }
    // Runs in SetUp and again after NewProcess, so that the pointers and the ad setting belong to
    // the game now running.
    void Find() {
        // No free-coins offer on the way out of the shop.
        Asset<monetization::AdsSystem>("AdsSystem")->rewardedAds.ready = false;
        coins = Asset<Resource_HardCurrency>("PlayerData_Coins");
        hints = Asset<Resource_SoftCurrency>("PlayerData_Hints");
        shop = Asset<ShopSystem>("ShopSystem");
        item = Asset<ShopSystem_Item>("ShopItem_bundle_hints_5");
        ASSERT_TRUE(coins && hints && shop && item);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) E().Loop().RunFrame();
    }
    // Activates the state directly, without going through a menu button, and allows 30 frames for
    // the change of screen. A failed ASSERT leaves only this helper: the test is marked as failed,
    // but its caller goes on.
    void OpenShop() {
        Asset<ui::UIStateBase>("ShopState")->Activate();
        Frames(30);
        ASSERT_EQ(Screen(), "ShopState");
    }
    // Looked up anew on each call, so it needs no refresh after NewProcess. Gives null when the
    // scene, the object or the component is absent.
    static ShopUI* List() {
        engine::Scene* main = E().Scenes().GetSceneByName(app::kMainSceneName);
        engine::SceneObject* o = main ? main->Find("UI/ShopCanvas/CoinShop") : nullptr;
        return o ? o->GetComponent<ShopUI>() : nullptr;
    }
    // Compares item pointers, so the result does not depend on the order of the rows. The main
    // scene must already hold the shop list; null means that no row shows the item.
    ShopItemUI* RowOf(const ShopSystem_Item* of) const {
        for (ShopItemUI* row : List()->Rows())
            if (row->shopItem == of) return row;
        return nullptr;
    }
    // Taps through the player at the centre of the row, so the purchase is started by input and
    // not by a direct call. The shop has to be open, and the 5 frames let the tap take effect
    // before the caller checks it.
    void TapRow(const ShopSystem_Item* of) {
        ShopItemUI* row = RowOf(of);
        ASSERT_TRUE(row);
        const engine::Vec2 c = row->GetComponent<engine::RectTransform>()->WorldRect().Center();
        player->Tap(c.x, c.y);
        Frames(5);
    }
    // Returns copies, so the result stays valid after the client's events are cleared.
    static std::vector<platform::AnalyticsEvent> Events(const char* name) {
        std::vector<platform::AnalyticsEvent> out;
        for (const auto& e : platform::AnalyticsClient::Instance().Events())
            if (e.name == name) out.push_back(e);
        return out;
    }
    // A missing key gives a placeholder string, so comparing it with an expected value fails
    // without a separate check for presence.
    static platform::AnalyticsValue Param(const platform::AnalyticsEvent& e, const char* key) {
        for (const auto& [k, v] : e.params)
            if (k == key) return v;
        return std::string("<none>");
    }
    // Compares whole lines, including the ": " in front of the message. "Failed to purchase item
    // that costs: 30" alone would not match a line that goes on with "NO MONEY".
    static bool Logged(const std::string& message) {
        const auto lines = platform::CrashLog::Instance().Lines();
        return std::find(lines.begin(), lines.end(), ": " + message) != lines.end();
    }

    Resource_HardCurrency* coins = nullptr;
    Resource_SoftCurrency* hints = nullptr;
    ShopSystem* shop = nullptr;
    ShopSystem_Item* item = nullptr;
};

TEST_F(CoinShopTest, ATapBuysTheBundleOnceWhenTheCoinsCoverIt) {
    struct Case {
        const char* name;
        int coins;
        bool bought;
    };
    // At a price of 30 the limit is inclusive: 40 coins leave 10, exactly 30 leave 0, and 20 buy
    // nothing and stay 20.
    const std::vector<Case> cases = {{"enough", 40, true}, {"exactly", 30, true}, {"short", 20, false}};
    // Fixed before the shop opens, so the literal 30 in the texts and amounts below does not
    // depend on the asset's own price.
    item->Price = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the pass before. A bundle still marked as bought would be refused whatever the
        // balance.
        shop->purchasedItems.clear();
        coins->SetValue(c.coins);
        hints->SetValue(0);
        OpenShop();
        ShopItemUI* row = RowOf(item);
        ASSERT_TRUE(row);
        auto* picture = row->Owner()->FindChild("Picture")->GetComponent<engine::Image>();
        auto* price = row->Owner()->FindChild("Price")->GetComponent<engine::Text>();
        EXPECT_EQ(picture->sprite, item->Image);
        EXPECT_EQ(price->text, "Price: 30");
        // Cleared only after the balances are set and the shop is open, so the sinks and sources
        // counted below come from the tap alone.
        platform::AnalyticsClient::Instance().Clear();
        platform::CrashLog::Instance().Clear();

        TapRow(item);
        // Logged whether or not the coins suffice. An item already bought is turned away before
        // this line, which is why the second tap further down expects it to be absent.
        EXPECT_TRUE(Logged("Trying to buy item that costs: 30"));
        EXPECT_EQ(item->IsBought(), c.bought);
        EXPECT_EQ(coins->Value(), c.bought ? c.coins - 30 : c.coins);
        EXPECT_EQ(hints->Value(), c.bought ? 5 : 0);
        const auto sinks = Events(kResourceSinkEvent);
        const auto sources = Events(kResourceSourceEvent);
        if (c.bought) {
            EXPECT_TRUE(Logged("Successfully purchased item that costs: 30"));
            EXPECT_EQ(picture->color, ShopItemUI_Image::kBought);
            EXPECT_EQ(price->text, "");
            ASSERT_EQ(sinks.size(), 1u);
            EXPECT_EQ(Param(sinks[0], "amount"), platform::AnalyticsValue(30LL));
            EXPECT_EQ(Param(sinks[0], "source"), platform::AnalyticsValue(std::string()));
            ASSERT_EQ(sources.size(), 1u);
            EXPECT_EQ(Param(sources[0], "amount"), platform::AnalyticsValue(5LL));
            EXPECT_EQ(Param(sources[0], "source"), platform::AnalyticsValue(item->Id));

            // Again: refused before anything is spent.
            platform::CrashLog::Instance().Clear();
            TapRow(item);
            EXPECT_TRUE(Logged("Failed to purchase item that costs: 30. ALREADY PURCHASED"));
            EXPECT_FALSE(Logged("Trying to buy item that costs: 30"));
            EXPECT_EQ(coins->Value(), c.coins - 30);
            EXPECT_EQ(hints->Value(), 5);
            // Calls the item without its row, to show that TryBuy itself refuses and does not rely
            // on the row to do so.
            EXPECT_FALSE(item->TryBuy()) << "a bought item is never paid twice";
            EXPECT_EQ(shop->purchasedItems, (std::vector<std::string>{item->Id}));
        } else {
            EXPECT_TRUE(Logged("Failed to purchase item that costs: 30. NO MONEY"));
            EXPECT_EQ(picture->color, ShopItemUI_Image::kForSale);
            EXPECT_EQ(price->text, "Price: 30");
            EXPECT_TRUE(sinks.empty());
            EXPECT_TRUE(sources.empty());
        }
        // Leaves the shop and lets 60 frames pass, so the next case opens it again with its own
        // balance.
        System()->OnBack_Screen();
        Frames(60);
    }
}

TEST_F(CoinShopTest, ABoughtBundleIsStillBoughtInANewProcess) {
    // The asset's own price applies in this test, so the balance is checked as 1000 less
    // item->Price and not as a literal.
    coins->SetValue(1000);
    OpenShop();
    TapRow(item);
    ASSERT_TRUE(item->IsBought());
    Frames(3);
    {
        // What a kill now would leave: the bought id beside the coins it cost.
        engine::PreferenceStore disk(folder.path());
        // A second store opened on the same folder sees what has been written there, while
        // Instance() answers for the running game. Equal strings mean that the purchase is not
        // held in memory alone.
        const auto& memory = engine::PreferenceStore::Instance();
        EXPECT_EQ(disk.GetString("PlayerData_ShopPurchases"), memory.GetString("PlayerData_ShopPurchases"));
        EXPECT_FALSE(disk.GetString("PlayerData_ShopPurchases").empty());
        EXPECT_EQ(disk.GetString("PlayerData_Coins"), memory.GetString("PlayerData_Coins"));
    }

    NewProcess();
    ASSERT_TRUE(RunUntil([] { return Screen() == "MainMenuState"; }, 600));
    Find();
    EXPECT_EQ(shop->purchasedItems, (std::vector<std::string>{item->Id}));
    EXPECT_EQ(coins->Value(), 1000 - item->Price);
    OpenShop();
    // The row shows the bought state as soon as the shop opens, with no tap in the new process.
    EXPECT_EQ(RowOf(item)->Owner()->FindChild("Price")->GetComponent<engine::Text>()->text, "");
    EXPECT_FALSE(item->TryBuy());
    EXPECT_EQ(coins->Value(), 1000 - item->Price);
}

TEST_F(CoinShopTest, RowsAreMadeOnceInTheShopsOrderAndTheScreenIsReported) {
    platform::AnalyticsClient::Instance().Clear();
    // Two openings here, a disable and enable of the list, and a third opening are all moments at
    // which rows could be made again. A repeated row would make `shown` longer than
    // shop->shopItems.
    for (int i = 0; i < 2; ++i) {
        OpenShop();
        System()->OnBack_Screen();
        Frames(60);
    }
    List()->SetEnabled(false);
    List()->SetEnabled(true);
    OpenShop();
    std::vector<ShopSystem_Item*> shown;
    for (ShopItemUI* row : List()->Rows()) shown.push_back(row->shopItem);
    EXPECT_EQ(shown, shop->shopItems);

    const auto selects = Events("action_select_content");
    // One event for each of the three openings; switching the list off and on adds none.
    ASSERT_EQ(selects.size(), 3u);
    EXPECT_EQ(Param(selects[0], "screen"), platform::AnalyticsValue(std::string("shop")));

    coins->SetValue(7);
    TapRow(item);
    const auto taps = Events("action_interact_content");
    ASSERT_EQ(taps.size(), 1u);
    // levels_played is compared with its own value, so only its presence is checked. The other
    // parameters must match exactly, with coins equal to the 7 set above.
    EXPECT_EQ(taps[0].params, (platform::AnalyticsParams{{"screen", std::string("shop")},
                                                          {"levels_played", Param(taps[0], "levels_played")},
                                                          {"coins", 7LL},
                                                          {"action", std::string("bundle_click")}}));
}

}  // namespace
}  // namespace economy

/*
 * Sets up a vertical list that the shop component fills with cards, using the row function given
 * to it. A card is built empty; its elements then draw their data from the shop item, the label
 * here by looking up texts and a bundle from the item's id. A tap on a card first raises a click
 * event and then asks the row to buy. Names built from the id tie together the item, its text and
 * its bundle, so the three have to be kept in line.
 */
#include "app/scenes/CoinShopBuilder.h"

#include <string>

#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "economy/shop/ShopBundle.h"
#include "economy/shop/ShopItemUI.h"
#include "economy/shop/ShopItemUI_Element.h"
#include "economy/shop/ShopItemUI_Image.h"
#include "economy/shop/ShopItemUI_Text.h"
#include "economy/shop/ShopSystem.h"
#include "economy/shop/ShopUI.h"
#include "engine/gui/LayoutGroup.h"
#include "framework/events/SimpleEvent.h"
#include "services/localization/LocalizedTextWithKeySelection.h"
#include "services/localization/LocalizedTextWithKeySelection_Parametrized.h"

namespace app {
namespace {

using kit::At;

// With the spacing of 30 a card takes 260 of the list: four need 4 * 230 + 3 * 30 = 1010.
constexpr float kRowHeight = 230.f;

// A card's name, what the bundle holds ("reward_amount") and the tick of a
// bundle owned; the name's key is "shop_" + the item's id, the bundle the one
// named "ShopBundle_" + the id.
class ShopBundleLabel : public economy::ShopItemUI_Element {
    VIALMIX_TYPE(ShopBundleLabel, economy::ShopItemUI_Element)
public:
    // Filled in by the row builder after the component is added, so each is tested before use.
    engine::Handle<services::LocalizedTextWithKeySelection> name;
    engine::Handle<services::LocalizedTextWithKeySelection_Parametrized> amount;
    engine::Handle<engine::SceneObject> tick;

    // Sets all three parts anew on each call, so it can run again after a purchase. For an item
    // with the id "abc" the name's key is "shop_abc" and the bundle is "ShopBundle_abc". Without
    // an item it leaves the card as it is.
    void UpdateData() override {
        if (!shopItem) return;
        if (auto* t = name.Get()) {
            t->SetLocalizationKey("shop_" + shopItem->Id);
            t->ApplyLocalization();
        }
        auto* bundle = engine::Engine::Current().Assets().Find<economy::ShopBundle>("ShopBundle_" + shopItem->Id);
        if (auto* t = amount.Get()) {
            // A missing bundle and an empty one are treated alike: key and parameter are both
            // cleared, so no number from an earlier item stays. Otherwise the first entry alone
            // gives the number, even if the bundle holds more.
            const bool any = bundle && !bundle->contents.empty();
            t->SetLocalizationKey(any ? "reward_amount" : "");
            t->parameter = any ? std::to_string(bundle->contents.front()->TotalAmount()) : std::string();
            t->ApplyLocalization();
        }
        if (engine::SceneObject* o = tick.Get()) o->SetActive(shopItem->IsBought());
    }
};
VIALMIX_REGISTER_TYPE(ShopBundleLabel);

// Adds the wanted kind of localized component to the text's own object and gives it the service,
// which it needs before a key can be applied.
template <class T>
T* Localized(engine::Text* text) {
    auto* localized = text->Owner()->AddComponent<T>();
    localized->localizationSystem = texts::Service();
    return localized;
}

// Builds one card under the list and returns its object. The texts run from x = 235 to 665,
// between the picture, which ends at 205, and the amount, which starts at 700; the tick follows
// from 800 to 890.
engine::SceneObject* MakeRow(engine::SceneObject* list) {
    engine::Image* card = kit::MakeImage(list, "Bundle", At({0.5f, 1.f}, {0, 0}, {900, kRowHeight}), "panel", kit::kWhite, true);
    engine::SceneObject* c = card->Owner();
    engine::Image* picture = kit::MakeImage(c, "Picture", At({0.f, 0.5f}, {120, 0}, {170, 170}), "");
    picture->raycastTarget = false;
    picture->Owner()->AddComponent<economy::ShopItemUI_Image>();
    engine::Text* name = kit::MakeText(c, "Name", {{0, 0.5f}, {1, 1}, {0, 0.5f}, {235, -8}, {-470, -20}}, "", 42.f, kit::kInk,
                                       engine::TextAnchor::MiddleLeft);
    engine::Text* price = kit::MakeText(c, "Price", {{0, 0}, {1, 0.5f}, {0, 0.5f}, {235, 8}, {-470, -20}}, "", 42.f, kit::kInk,
                                        engine::TextAnchor::MiddleLeft, false);
    price->Owner()->AddComponent<economy::ShopItemUI_Text>()->localizationSystem = texts::Service();
    // How many the bundle holds, beside the tick it gets once owned.
    engine::Text* amount = kit::MakeText(c, "Amount", At({1.f, 0.5f}, {-150, 0}, {100, 90}), "", 52.f, kit::kInk);
    engine::Image* tick = kit::MakeImage(c, "Bought", At({1.f, 0.5f}, {-55, 0}, {90, 90}), "button_play");
    kit::MakeImage(tick->Owner(), "Glyph", At({0.5f, 0.5f}, {0, 3}, {54, 54}), "glyph_check")->raycastTarget = false;
    tick->raycastTarget = false;
    for (engine::Text* t : {amount, name, price}) t->raycastTarget = false;
    auto* label = c->AddComponent<ShopBundleLabel>();
    label->name = Localized<services::LocalizedTextWithKeySelection>(name);
    label->amount = Localized<services::LocalizedTextWithKeySelection_Parametrized>(amount);
    // The result isn't kept, since the label doesn't fill the price; that text also carries the
    // shop's own text element.
    Localized<services::LocalizedTextWithKeySelection_Parametrized>(price);
    label->tick = tick->Owner();

    auto* row = c->AddComponent<economy::ShopItemUI>();
    auto* button = c->AddComponent<engine::Button>();
    // The card's background is the button's graphic, so the whole card can be tapped; the pictures
    // and texts on it are taken out of hit testing.
    button->targetGraphic = card;
    engine::Handle<economy::ShopItemUI> handle(row);
    auto* tapped = engine::Engine::Current().Assets().Find<framework::SimpleEvent>("OnShopBundleClick");
    button->onClick.AddPersistentListener([handle, tapped] {
        // Raised before the purchase is asked for, so it marks the tap and says nothing about
        // whether the purchase succeeds.
        if (tapped) tapped->Invoke();
        if (handle) handle->Buy();
    });
    return c;
}

}  // namespace

void BuildCoinShop(engine::SceneObject* shopCanvas, const kit::Place& place) {
    engine::RectTransform* list = kit::Node(shopCanvas, "CoinShop", place);
    auto* layout = list->Owner()->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 30.f;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    // The cards keep their own 900 by 230 instead of being stretched to fill the list.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* shop = list->Owner()->AddComponent<economy::ShopUI>();
    shop->shopSystem = SceneAsset<economy::ShopSystem>("ShopSystem");
    // The returned pointer is dropped here; the rows look the event up by this same name, so the
    // two strings must match.
    SceneAsset<framework::SimpleEvent>("OnShopBundleClick");
    // Hands over the function without calling it: no card exists when this returns, and the shop
    // component makes them from it.
    shop->shopItem = MakeRow;
}

}  // namespace app

/*
 * Builds a power-up button in two steps that share no stored state, just the shape of the button's
 * object. PowerUpButton makes the disc, the pictures over it and one fader for each look;
 * BuildPowerUpPurchases later adds the shop, price and toggler components to the buttons it is
 * given. The second step finds the faders by their position among the button's components and the
 * price tag by its path, so creation order and node names must stay in step between the two. A
 * look's visibility is the product of two alphas: its graphics' own, which the faders drive, and
 * that of the group above them, copied from the disc.
 */
#include "app/scenes/PowerUpButtonBuilder.h"

#include "app/scenes/SceneAssets.h"
#include "economy/resources/CurrencyManager.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/rewards/UI_CurrencyCostSetter.h"
#include "economy/rewards/UI_CurrencyDisplay.h"
#include "economy/rewards/UI_CurrencyToggler.h"
#include "economy/rewards/UI_InGameCurrencyShop.h"
#include "economy/rewards/UI_RestartsToggler.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/events/BuyResourceEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable_Configurable.h"
#include "monetization/ads/RewardedAdManager.h"
#include "ui/animation/SecventialFader.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {
namespace {

using kit::At;

// Deep red, so the white stock count on it reads.
constexpr engine::Color kBadgeTint{0.72f, 0.1f, 0.14f, 1.f};
constexpr float kLookFade = 0.2f;
// Its address, not its value, identifies the state listener added in BuildPowerUpPurchases.
constexpr char kReturnTag = 0;

// The looks' canvas group takes the alpha of the disc, which the power-up
// bar fades with the screen: hidden under a popup, shown on the board.
class PowerUpLooksFollower : public engine::Component {
    VIALMIX_TYPE(PowerUpLooksFollower, engine::Component)
public:
    // Both are set by PowerUpButton; a frame in which either handle gives null changes nothing.
    engine::Handle<engine::Graphic> disc;
    engine::Handle<engine::CanvasGroup> looks;

protected:
    // The disc's alpha is copied onto the group and never onto the graphics. With the disc at 0.5,
    // a shown look is drawn at half strength, while a look whose own alpha is 0 stays unseen.
    void LateUpdate(const engine::Time&) override {
        engine::Graphic* d = disc.Get();
        if (engine::CanvasGroup* g = looks.Get(); g && d) g->alpha = d->color.a;
    }
};
VIALMIX_REGISTER_TYPE(PowerUpLooksFollower);

// Every look is a picture over the button: the press goes to the button.
template <class G>
G* Passive(G* graphic) {
    // The same pointer comes back with its own type, so a making call can be wrapped in place and
    // still yield an Image or a Text.
    graphic->raycastTarget = false;
    return graphic;
}

// The fader goes on the button's own object, not on the look, because FaderAt searches there; each
// call therefore takes the next index. All the graphics form a single group, so a look made of
// several pictures is handled as one.
ui::SecventialFader* LookFader(engine::SceneObject* button, std::vector<engine::Graphic*> graphics) {
    auto* fader = button->AddComponent<ui::SecventialFader>();
    fader->SetFadeDuration(kLookFade);
    std::vector<ui::UiElement> group;
    for (engine::Graphic* g : graphics) group.emplace_back(g);
    fader->objects = {std::move(group)};
    return fader;
}

// The object stays active and keeps its red, green and blue; raising the alpha is enough to bring
// it back.
void Hide(engine::Graphic* g) { g->color.a = 0.f; }

// A path that finds no object, or an object without a T, gives an empty handle.
template <class T>
engine::Handle<T> Child(engine::Button* button, const std::string& path) {
    engine::SceneObject* o = button->Owner()->FindChild(path);
    return engine::Handle<T>(o ? o->GetComponent<T>() : nullptr);
}

// Counts the button's faders in the order they were added. Another fader of this type added ahead
// of the looks would shift every index; a button with fewer faders gives null for the ones it
// lacks.
ui::SecventialFader* FaderAt(engine::Button* button, int index) {
    auto faders = button->Owner()->GetComponents<ui::SecventialFader>();
    return index < static_cast<int>(faders.size()) ? faders[static_cast<std::size_t>(index)] : nullptr;
}
// The order PowerUpButton adds the look faders in.
enum LookIndex { kCountLook = 0, kCircleLook = 1, kAdLook = 2, kBuyLook = 3 };

// Rows are matched by the resource object itself, and the first match wins. Null means that there
// is no manager or that no row prices this stock.
framework::IntVariable* PriceVariable(economy::CurrencyManager* manager, const economy::Resource* stock) {
    if (!manager) return nullptr;
    for (const auto& row : manager->currencies)
        if (row.currency == stock) return row.currencyCost;
    return nullptr;
}

// The assets common to all the purchases, looked up as the struct is constructed. Building it once
// for the whole set means a missing asset is recorded once, not again for each button. Any pointer
// here may be null.
struct Shared {
    ui::UISystem* uiSystem = SceneAsset<ui::UISystem>("UISystem");
    ui::UIStateBase* gameplay = SceneAsset<ui::UIStateBase>("GameplayState");
    framework::BoolVariable_Configurable* useCoins = SceneAsset<framework::BoolVariable_Configurable>("UseCoinsForPowerUps");
    framework::BuyResourceEvent* onBuy = SceneAsset<framework::BuyResourceEvent>("OnBuyResource");
    monetization::RewardedAdManager* ads = SceneAsset<monetization::RewardedAdManager>("RewardedAdManager");
    economy::CurrencyManager* currencies = SceneAsset<economy::CurrencyManager>("CurrencyManager");
    economy::Resource_HardCurrency* coins = SceneAsset<economy::Resource_HardCurrency>("PlayerData_Coins");
};

// Needs a button made by PowerUpButton, with its faders and price tag in place. The shop is filled
// first, because the price setter points to it and the toggler takes its faders and flag from it;
// both then act on the same looks as the shop.
economy::UI_InGameCurrencyShop* AddPurchase(engine::Button* button, economy::Resource* stock, const char* displaying,
                                            framework::SimpleEvent* onCheck, const Shared& s) {
    engine::SceneObject* b = button->Owner();
    auto* shop = b->AddComponent<economy::UI_InGameCurrencyShop>();
    shop->resourceOwned = stock;
    shop->defaultContainerFader = FaderAt(button, kCountLook);
    shop->circleFader = FaderAt(button, kCircleLook);
    shop->adsContainerFader = FaderAt(button, kAdLook);
    shop->buyContainerFader = FaderAt(button, kBuyLook);
    // Each button names its own flag. The toggler below shares this one, and so does the restart
    // button's extra toggler.
    shop->isDisplayingBuyButtons = SceneAsset<framework::BoolVariable>(displaying);
    shop->useCoinsForPowerUps = s.useCoins;
    shop->uiSystem = s.uiSystem;
    shop->emptyPopupState = s.uiSystem ? s.uiSystem->EmptyPopup() : nullptr;
    shop->gameplayState = s.gameplay;
    shop->onCheckBuyUi = onCheck;
    shop->currentButton = button;
    shop->onBuyResource = s.onBuy;
    shop->rewardedAdManager = s.ads;
    shop->currencyManager = s.currencies;
    shop->coinsOwned = s.coins;

    auto* price = b->AddComponent<economy::UI_CurrencyCostSetter>();
    // The path repeats the node names given in PowerUpButton; renaming a node there would leave
    // this handle empty.
    price->coinsAmountText = Child<engine::Text>(button, "Looks/Price/Amount");
    price->inGameCurrencyShop = shop;
    price->currencyManager = s.currencies;

    auto* toggler = b->AddComponent<economy::UI_CurrencyToggler>();
    toggler->isDisplayingBuyButton = shop->isDisplayingBuyButtons;
    toggler->useCoinsForPowerUps = s.useCoins;
    toggler->coinsCost = PriceVariable(s.currencies, stock);
    toggler->defaultContainerFader = shop->defaultContainerFader;
    toggler->adsContainerFader = shop->adsContainerFader;
    toggler->buyContainerFader = shop->buyContainerFader;
    toggler->circleFader = shop->circleFader;
    // The canvas group that PowerUpButton puts on the price tag, apart from the one on Looks.
    toggler->buyContainer = Child<engine::CanvasGroup>(button, "Looks/Price");
    toggler->uiSystem = s.uiSystem;
    toggler->allowedState = s.gameplay;
    toggler->coinsOwned = s.coins;
    toggler->currencyShop = shop;
    return shop;
}

}  // namespace

engine::Button* PowerUpButton(engine::SceneObject* bar, const std::string& name, float x, const std::string& kind,
                              economy::Resource* stock) {
    engine::Button* button = kit::MakeRoundButton(bar, name, At({0.5f, 0.5f}, {x, 0}, {180, 180}),
                                                  "button_" + kind, "glyph_" + kind);
    engine::SceneObject* b = button->Owner();
    engine::RectTransform* looks = kit::Node(b, "Looks", kit::Stretch());
    auto* group = looks->Owner()->AddComponent<engine::CanvasGroup>();
    // Lets presses through the whole subtree, which covers the disc.
    group->blocksRaycasts = false;
    auto* follower = looks->Owner()->AddComponent<PowerUpLooksFollower>();
    // MakeRoundButton sets the target graphic to the disc's image, so this is the picture whose
    // fade the looks copy.
    follower->disc = button->targetGraphic;
    follower->looks = group;

    engine::Image* circle = Passive(kit::MakeImage(looks->Owner(), "Badge", At({0.82f, 0.82f}, {0, 0}, {76, 76}),
                                                   "coin_small", kBadgeTint));
    // The count is a child of the circle but has a look of its own, so the circle can stay while
    // the number gives way to the ad badge.
    engine::Text* count = Passive(kit::MakeText(circle->Owner(), "Count", kit::Stretch(), "", 40.f));
    auto* shown = count->Owner()->AddComponent<economy::UI_CurrencyDisplay>();
    shown->resourceOwned = stock;
    engine::Image* ad = Passive(kit::MakeImage(looks->Owner(), "AdBadge", At({0.82f, 0.82f}, {0, 0}, {64, 64}), "glyph_ad"));

    // The buy look: a price tag across the button's foot, in place of the circle.
    engine::Image* tag = Passive(kit::MakeImage(looks->Owner(), "Price", At({0.5f, 0.f}, {0, 10}, {156, 64}), "price_tag",
                                                kit::kWhite, true));
    tag->Owner()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::Image* coin = Passive(kit::MakeImage(tag->Owner(), "Coin", At({0.f, 0.5f}, {34, 0}, {44, 44}), "coin_small"));
    // Stretched over the tag, 60 narrower and moved 22 right: on the 156 wide tag the text spans
    // 52 to 148, clear of most of the coin at the left.
    engine::Text* amount = Passive(kit::MakeText(tag->Owner(), "Amount", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {22, 0}, {-60, 0}},
                                                 "", 40.f, kit::kInk));
    // The count and its circle keep their alpha, so they are the starting look, and the lasting
    // one for a button that gets no purchase.
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{ad, tag, coin, amount}) Hide(g);

    // In LookIndex order.
    LookFader(b, {count});
    LookFader(b, {circle});
    LookFader(b, {ad});
    LookFader(b, {tag, coin, amount});
    return button;
}

// A null button is skipped, so a scene may offer any subset of the four.
void BuildPowerUpPurchases(const PowerUpPurchaseParts& p) {
    const Shared s;
    std::vector<economy::UI_InGameCurrencyShop*> shops;
    if (p.hint)
        shops.push_back(AddPurchase(p.hint, SceneAsset<economy::Resource>("PlayerData_Hints"), "IsDisplayingBuyHints",
                                    SceneAsset<framework::SimpleEvent>("OnCheckHintBuyUi"), s));
    if (p.extraBottle)
        shops.push_back(AddPurchase(p.extraBottle, SceneAsset<economy::Resource>("PlayerData_ExtraBottles"),
                                    "IsDisplayingBuyExtraBottles", nullptr, s));
    if (p.inversion)
        shops.push_back(AddPurchase(p.inversion, SceneAsset<economy::Resource>("PlayerData_Inversions"),
                                    "IsDisplayingBuyInversions", nullptr, s));
    if (p.restart) {
        economy::UI_InGameCurrencyShop* shop = AddPurchase(
            p.restart, SceneAsset<economy::Resource>("PlayerData_Restarts"), "IsDisplayingBuyRestarts", nullptr, s);
        shops.push_back(shop);
        // Added after the shop, whose flag and pointer it takes.
        auto* restarts = p.restart->Owner()->AddComponent<economy::UI_RestartsToggler>();
        restarts->isRestartsBuyButtonEnabled = shop->isDisplayingBuyButtons;
        restarts->monetiseRestarts = SceneAsset<framework::BoolVariable_Configurable>("MonetiseRestarts");
        restarts->inGameCurrencyShop = shop;
    }
    // A look asked for under a popup or on another screen waits for the
    // board: each return to it applies what was asked.
    if (s.uiSystem && !shops.empty()) {
        // The listener outlives this call, so it holds copies: handles, which it tests at each
        // use, in place of raw pointers to the shops.
        std::vector<engine::Handle<economy::UI_InGameCurrencyShop>> handles(shops.begin(), shops.end());
        ui::UIStateBase* gameplay = s.gameplay;
        s.uiSystem->onStateChanged += framework::Listener<ui::UIStateBase*, bool>::ForTarget(
            p.hint ? p.hint->Owner() : shops.front()->Owner(), &kReturnTag, [handles, gameplay](ui::UIStateBase* state, bool) {
                // The check runs on entering the gameplay state; changes to other states are
                // ignored, whatever the second argument says.
                if (state != gameplay) return;
                for (const auto& h : handles)
                    if (economy::UI_InGameCurrencyShop* shop = h.Get(); shop && shop->IsActiveAndEnabled()) shop->CheckBuyUi();
            });
    }
}

}  // namespace app

/*
 * Builds the coin shop screen, the button that opens it and the free-coins offer popup. The
 * builders find shared assets by name and wire clicks to them in closures, so opening, closing and
 * paying out travel through those assets rather than through the objects made here. The offer
 * popup is driven by events: one fills in the amount and shows the buttons, one hides the buttons,
 * and the start of the coin flight triggers the analytics report. The wiring has to be finished
 * before the UI root wakes, because the popup's view subscribes in Awake to fields that are set
 * after it is added.
 */
#include "app/scenes/FreeCoinsBuilder.h"

#include <string>

#include "app/scenes/CoinFlightBuilder.h"
#include "app/scenes/CoinShopBuilder.h"
#include "app/scenes/LocalizedTexts.h"
#include "app/scenes/SceneAssets.h"
#include "economy/rewards/UI_AskRewardedAd.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "monetization/ads/AdsSystem.h"
#include "monetization/ads/NoRewardedDisable.h"
#include "monetization/analytics/reporters/ResourceSourceEvents.h"
#include "framework/events/Vector2IntEvent.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/BackButtonObject.h"
#include "ui/views/BackButtonSystem.h"
#include "ui/views/UIBehaviour.h"

namespace app {
namespace {

using kit::At;

// The shop is a screen over the gameplay screen (10) and the menu (20); the
// offer a popup over the screens, under the settings panel (50).
constexpr int kShopOrder = 30, kOfferOrder = 46;

// The back-key part goes on the button's own object, so it belongs to the same canvas as the
// button and shares its active state.
void AddBackKey(engine::Button* button) {
    auto* back = button->Owner()->AddComponent<ui::BackButtonObject>();
    back->controller = SceneAsset<ui::BackButtonSystem>("BackButtonSystem");
    back->SetButton(button);
}

// Ties a whole canvas to one UI state, found by asset name. The list holds just that state, so a
// canvas meant for several states needs them added to activeStates here.
ui::UIBehaviour* AddView(engine::SceneObject* canvas, const char* state) {
    auto* view = canvas->AddComponent<ui::UIBehaviour>();
    view->uiSystem = SceneAsset<ui::UISystem>("UISystem");
    view->activeStates = {SceneAsset<ui::UIStateBase>(state)};
    return view;
}

// Keeps the offer's amount text and its buttons in step with the offer.
class FreeCoinsOfferView : public engine::Component {
    VIALMIX_TYPE(FreeCoinsOfferView, engine::Component)
public:
    economy::UI_AskRewardedAd* offer = nullptr;
    framework::SimpleEvent* onLockBackButton = nullptr;
    engine::Handle<engine::Text> amount;
    engine::Handle<engine::SceneObject> buttons;

protected:
    // Runs when the UI root is first activated, by which time the builder has filled offer,
    // onLockBackButton, amount and buttons. Both listeners are registered under this object plus a
    // tag, which is what lets OnDestroy name them again.
    void Awake() override {
        if (offer)
            offer->OnRewardedAdPopupShow += framework::Listener<const economy::ResourceReward&, bool>::ForTarget(
                this, &kShowTag, [this](const economy::ResourceReward& reward, bool) {
                    // Shows the base amount of the reward, so a reward of 20 reads "x20". The
                    // handle is resolved at the time of the event, as the text may be gone by
                    // then.
                    if (engine::Text* t = amount.Get()) t->text = "x" + std::to_string(reward.baseReward.amount);
                    // The lock listener below hides the buttons and nothing in it brings them
                    // back, so each new showing of the offer has to switch them on again.
                    if (engine::SceneObject* b = buttons.Get()) b->SetActive(true);
                });
        if (onLockBackButton)
            onLockBackButton->Subscribe(framework::SimpleEvent::ListenerType::ForTarget(this, &kLockTag, [this] {
                // The coins are on their way: nothing to press until the popup closes.
                if (engine::SceneObject* b = buttons.Get()) b->SetActive(false);
            }));
    }
    // Removes both listeners by target and tag. The empty lambdas are mere placeholders to build a
    // matching listener, so the tags here must stay the same as those in Awake or the old
    // subscriptions would remain.
    void OnDestroy() override {
        if (offer)
            offer->OnRewardedAdPopupShow -= framework::Listener<const economy::ResourceReward&, bool>::ForTarget(
                this, &kShowTag, [](const economy::ResourceReward&, bool) {});
        if (onLockBackButton)
            onLockBackButton->Unsubscribe(framework::SimpleEvent::ListenerType::ForTarget(this, &kLockTag, [] {}));
    }

private:
    // Only the addresses of these tags matter. Both hold 0, yet &kShowTag and &kLockTag differ,
    // and that keeps the two subscriptions of one object apart.
    static constexpr char kShowTag = 0, kLockTag = 0;
};
VIALMIX_REGISTER_TYPE(FreeCoinsOfferView);

}  // namespace

// The close button and the back key share one path, OnBack_Screen, so both return to the screen
// the shop was opened from. The coin counter and the shop list hang on the canvas itself, while
// the close button hangs on the header and moves with it.
void BuildShopScreen(engine::SceneObject* uiRoot) {
    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "ShopCanvas", kShopOrder);
    engine::SceneObject* c = canvas->Owner();
    kit::MakeImage(c, "Back", kit::Stretch(), "", {0.12f, 0.2f, 0.38f, 1.f});
    // Anchored to both top corners with a width of -80, so the header is 40 units short of the
    // canvas edge on either side whatever the screen width.
    engine::Image* header = kit::MakeImage(c, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -60}, {-80, 170}}, "panel_header",
                                           kit::kWhite, true);
    texts::Localize(kit::MakeText(header->Owner(), "Title", kit::Stretch(), "shop_title", 80.f));
    BuildCoinCounter(c, At({0.5f, 1.f}, {0, -330}, {380, 130}));
    BuildCoinShop(c, {{0.5f, 1.f}, {0.5f, 1.f}, {0.5f, 1.f}, {0, -440}, {900, 1100}});
    engine::Button* close = kit::MakeRoundButton(header->Owner(), "CloseButton", At({1, 0.5f}, {-60, 0}, {130, 130}),
                                                 "button_close", "glyph_close");
    ui::UISystem* system = SceneAsset<ui::UISystem>("UISystem");
    close->onClick.AddPersistentListener([system] {
        if (system) system->OnBack_Screen();
    });
    AddBackKey(close);
    AddView(c, "ShopState");
}

// The tap is refused while canPause holds false. The value is read at the moment of the tap, not
// when the button is built, and a null canPause means the button has no such gate.
engine::Button* BuildShopButton(engine::SceneObject* parent, const kit::Place& place, framework::BoolVariable* canPause) {
    engine::Button* shop = kit::MakeRoundButton(parent, "ShopButton", place, "button_audio", "coin");
    ui::UIStateBase* state = SceneAsset<ui::UIStateBase>("ShopState");
    shop->onClick.AddPersistentListener([state, canPause] {
        if (state && (!canPause || canPause->Value())) state->Activate();
    });
    return shop;
}

// Builds the offer with its buttons, its event view, the coin flight and the report. If the offer
// asset is missing the popup is still built, and its buttons then do nothing.
void BuildFreeCoinsPopup(engine::SceneObject* uiRoot) {
    auto* offer = SceneAsset<economy::UI_AskRewardedAd>("UI_AskRewardedAd");
    engine::Canvas* canvas = kit::MakeCanvas(uiRoot, "FreeCoinsCanvas", kOfferOrder);
    engine::SceneObject* c = canvas->Owner();
    engine::Image* panel = kit::MakeDimmedPanel(c, {860, 900});
    engine::SceneObject* p = panel->Owner();
    texts::Localize(kit::MakeText(p, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -80}, {-160, 120}}, "free_coins_title", 70.f,
                                  kit::kInk));
    kit::MakeImage(p, "RewardIcon", At({0.5f, 0.5f}, {0, 80}, {240, 240}), "coin")->raycastTarget = false;
    engine::Text* amount = kit::MakeText(p, "Amount", At({0.5f, 0.5f}, {0, -100}, {500, 100}), "", 80.f, kit::kInk);
    // Watch and close share this node so that one SetActive call hides both, together with the
    // back-key part on the close button.
    engine::RectTransform* buttons = kit::Node(p, "Buttons", kit::Stretch());
    engine::Button* watch = kit::MakeLabelButton(buttons->Owner(), "WatchButton", At({0.5f, 0.f}, {0, 130}, {520, 170}),
                                                 "button_green", "free_coins_watch", 64.f);
    texts::Localize(watch->Owner()->FindChild("Label")->GetComponent<engine::Text>(),
                    services::LocalizationSystem::TextCase::UPPERCASE);
    engine::Button* close = kit::MakeRoundButton(buttons->Owner(), "CloseButton", At({1, 1}, {-20, 10}, {130, 130}),
                                                 "button_close", "glyph_close");
    // The component sits on the group and is handed the watch button alone, so the close button
    // stays out of its reach and the offer can still be dismissed.
    auto* noAd = buttons->Owner()->AddComponent<monetization::NoRewardedDisable>();
    noAd->adsSystem = SceneAsset<monetization::AdsSystem>("AdsSystem");
    noAd->obj = engine::Handle<engine::SceneObject>(watch->Owner());
    watch->onClick.AddPersistentListener([offer] {
        if (offer) offer->ShowRewardedAd();
    });
    close->onClick.AddPersistentListener([offer] {
        if (offer) offer->ClosePopup();
    });
    AddBackKey(close);

    // The fields are assigned after AddComponent, which works only because the UI root is inactive
    // and Awake has not run yet.
    auto* events = c->AddComponent<FreeCoinsOfferView>();
    events->offer = offer;
    events->onLockBackButton = SceneAsset<framework::SimpleEvent>("OnLockBackButton");
    events->amount = amount;
    events->buttons = buttons->Owner();
    BuildCoinFlight(c, At({0.5f, 1.f}, {0, -130}, {380, 130}), SceneAsset<framework::Vector2IntEvent>("OnFreeCoinsAnimationStarted"),
                    SceneAsset<framework::SimpleEvent>("OnFreeCoinsAnimationEnded"));
    AddView(c, "AskRewardedPopup");

    // The granted coins are reported when their flight books them: a kill
    // during the flight loses no report (the coins still owed arrive at the
    // next start).
    auto* started = SceneAsset<framework::Vector2IntEvent>("OnFreeCoinsAnimationStarted");
    auto* sources = SceneAsset<monetization::ResourceSourceEvents>("ResourceSourceEvents");
    // The canvas is the listener's target and the address of kOfferOrder is its tag; the number 46
    // plays no part in it.
    if (started && sources && offer)
        started->Subscribe(framework::Vector2IntEvent::ListenerType::ForTarget(
            c, &kOfferOrder, [offer, sources](const engine::Vec2&, const int&, framework::SimpleEvent* const&) {
                // The flight event alone is not proof of a grant, so the offer is asked at that
                // moment. SelectedReward is a pointer and is tested before it is dereferenced.
                if (offer->RewardGiven() && offer->SelectedReward()) sources->LogResourcesOnCloseShop(*offer->SelectedReward());
            }));
}

}  // namespace app

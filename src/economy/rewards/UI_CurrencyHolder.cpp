/*
 * Ties the resource subscription to enable and disable, with the subclass's OnCurrencyChanged as
 * the callback.
 */
#include "economy/rewards/UI_CurrencyHolder.h"

namespace economy {

namespace {
// Its address, together with `this`, identifies the listener, so unsubscribing can pass an empty
// callback.
constexpr char kResourceTag = 0;
}  // namespace

void UI_CurrencyHolder::OnEnable() { SubscribeToResource(); }

void UI_CurrencyHolder::OnDisable() { UnsubscribeFromResource(); }

void UI_CurrencyHolder::SubscribeToResource() {
    if (resourceOwned)
        resourceOwned->Subscribe(framework::Listener<>::ForTarget(this, &kResourceTag, [this] { OnCurrencyChanged(); }));
}

void UI_CurrencyHolder::UnsubscribeFromResource() {
    if (resourceOwned) resourceOwned->Unsubscribe(framework::Listener<>::ForTarget(this, &kResourceTag, [] {}));
}

}  // namespace economy

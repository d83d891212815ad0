#pragma once
// A view bound to one balance: while enabled it hears every change of its
// resource. A resource's setter calls back at once, so the view has followed
// the new balance before the setter returns.

#include "economy/resources/Resource.h"
#include "engine/core/Component.h"

namespace economy {

class UI_CurrencyHolder : public engine::Component {
    VIALMIX_TYPE(UI_CurrencyHolder, engine::Component)
public:
    Resource* resourceOwned = nullptr;
    Resource* ResourceOwned() const { return resourceOwned; }

    virtual void OnCurrencyChanged() = 0;

protected:
    UI_CurrencyHolder() = default;
    void OnEnable() override;
    void OnDisable() override;
    // The subscriptions alone, for a subclass whose enable step orders them.
    void SubscribeToResource();
    void UnsubscribeFromResource();
};

}  // namespace economy

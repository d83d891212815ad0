#pragma once
// The screen and popup states as gameplay sees them. The UI service owns the
// states and implements this; gameplay sits below the UI and never names its
// types, so here a state is only an identity (the data asset it is).
//
// Contract: a subscriber hears every switch after it has happened, with the
// new state and whether it is a popup, in subscription order among all the
// service's listeners. A subscription is named by its owner and a tag (the
// same pair unsubscribes it) and is skipped once the owner is destroyed.

#include <functional>

#include "engine/core/Asset.h"

namespace gameplay {

class IScreenStates {
public:
    using StateChanged = std::function<void(const engine::Asset* state, bool isPopup)>;

    virtual ~IScreenStates() = default;
    virtual void SubscribeStateChanged(const engine::Object* owner, const void* tag, StateChanged handler) = 0;
    virtual void UnsubscribeStateChanged(const engine::Object* owner, const void* tag) = 0;
    // The open popup; the empty popup while none is open.
    virtual const engine::Asset* CurrentPopup() const = 0;
};

}  // namespace gameplay

#pragma once
// Operations over collections of event assets (any range of pointers to them:
// arrays, vectors, spans). The collection is walked in its own order; empty
// entries are passed over. A listener's exception ends the walk and reaches
// the caller: the events after it are not treated.

#include <utility>

namespace framework {

struct AssetEventsExtensions {
    template <class Events, class Action>
    static void SubscribeAll(const Events& events, const Action& action) {
        for (auto* event : events) {
            if (event) event->Subscribe(action);
        }
    }

    template <class Events, class Action>
    static void UnsubscribeAll(const Events& events, const Action& action) {
        for (auto* event : events) {
            if (event) event->Unsubscribe(action);
        }
    }

    // The three-argument events' form bears this name.
    template <class Events, class Action>
    static void UnSubscribeAll(const Events& events, const Action& action) {
        UnsubscribeAll(events, action);
    }

    template <class Events, class... Values>
    static void FireAll(const Events& events, const Values&... values) {
        for (auto* event : events) {
            if (event) event->Invoke(values...);
        }
    }
};

}  // namespace framework

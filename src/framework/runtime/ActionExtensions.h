#pragma once
// How the game raises every callback it holds: when one is attached it runs at
// once with the arguments (up to four), its listeners in the order they were
// added; when none is attached nothing happens. Nothing is caught.

#include "framework/events/Action.h"

#include <functional>
#include <utility>

namespace framework {

struct ActionExtensions {
    template <class... Params, class... Values>
    static void Fire(const Action<Params...>& action, Values&&... values) {
        static_assert(sizeof...(Values) <= 4, "callbacks take at most four arguments");
        if (action) action(std::forward<Values>(values)...);
    }

    template <class... Params, class... Values>
    static void Fire(const std::function<void(Params...)>& action, Values&&... values) {
        static_assert(sizeof...(Values) <= 4, "callbacks take at most four arguments");
        if (action) action(std::forward<Values>(values)...);
    }

    template <class... Params, class... Values>
    static void Fire(const Listener<Params...>& action, Values&&... values) {
        static_assert(sizeof...(Values) <= 4, "callbacks take at most four arguments");
        if (action && action.IsTargetAlive()) action(std::forward<Values>(values)...);
    }
};

}  // namespace framework

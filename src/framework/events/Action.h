#pragma once
// A multicast callback: the listeners in the order they were added. Calling it
// runs a snapshot of that list, so listeners added or removed meanwhile count
// from the next call; a listener whose target died is skipped. Nothing is
// caught: a throwing listener stops the call and the exception reaches the
// caller. Raise it through ActionExtensions::Fire.

#include "framework/events/Listener.h"

#include <memory>
#include <vector>

namespace framework {

template <class... Args>
class Action {
public:
    using ListenerType = Listener<Args...>;

    Action& operator+=(ListenerType listener) {
        if (!listener) return *this;
        auto next = std::make_shared<std::vector<ListenerType>>(Current());
        next->push_back(std::move(listener));
        list_ = std::move(next);
        return *this;
    }

    // Removes the most recently added equal listener; an unknown one is ignored.
    Action& operator-=(const ListenerType& listener) {
        const auto& now = Current();
        for (auto it = now.rbegin(); it != now.rend(); ++it) {
            if (*it == listener) {
                auto next = std::make_shared<std::vector<ListenerType>>(now);
                next->erase(next->begin() + (now.rend() - it - 1));
                list_ = next->empty() ? nullptr : std::move(next);
                break;
            }
        }
        return *this;
    }

    // Attached: at least one listener.
    explicit operator bool() const { return list_ && !list_->empty(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }

    void operator()(Args... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) {
            if (listener.IsTargetAlive()) listener(args...);
        }
    }

private:
    const std::vector<ListenerType>& Current() const {
        static const std::vector<ListenerType> none;
        return list_ ? *list_ : none;
    }

    std::shared_ptr<const std::vector<ListenerType>> list_;
};

}  // namespace framework

#pragma once
// Answers a stand-in owes, each due at a moment of the caller's clock. Poll
// runs those due by then, earliest first and, at equal moments, in the order
// they were added; an answer added while polling waits for the next Poll, so
// a callback never runs inside the call that caused it. Main thread only.

#include <functional>
#include <map>
#include <utility>

namespace platform {

class DueCalls {
public:
    void Add(double due, std::function<void()> call) { pending_.emplace(due, std::move(call)); }

    int Poll(double now) {
        std::multimap<double, std::function<void()>> ready;
        const auto end = pending_.upper_bound(now);
        ready.insert(std::make_move_iterator(pending_.begin()), std::make_move_iterator(end));
        pending_.erase(pending_.begin(), end);
        for (auto& [due, call] : ready) call();
        return static_cast<int>(ready.size());
    }

    bool Empty() const { return pending_.empty(); }
    void Clear() { pending_.clear(); }

private:
    std::multimap<double, std::function<void()>> pending_;
};

}  // namespace platform

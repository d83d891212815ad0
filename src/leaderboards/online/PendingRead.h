#pragma once
// A result that arrives later: readers register a continuation with Then, and
// Complete hands the result to every one of them, in registration order.
// Then on a completed read runs the continuation at once with the kept
// result. Main thread only; a read completes once (later calls are ignored).

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace leaderboards {

template <class T>
class PendingRead {
public:
    using Continuation = std::function<void(const T&)>;

    void Then(Continuation next) {
        if (result_) {
            next(*result_);
            return;
        }
        waiting_.push_back(std::move(next));
    }
    void Complete(T result) {
        if (result_) return;
        result_.emplace(std::move(result));
        auto waiting = std::exchange(waiting_, {});
        for (auto& next : waiting) next(*result_);
    }
    bool IsCompleted() const { return result_.has_value(); }
    const std::optional<T>& Result() const { return result_; }

private:
    std::optional<T> result_;
    std::vector<Continuation> waiting_;
};

}  // namespace leaderboards

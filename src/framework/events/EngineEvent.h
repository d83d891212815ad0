#pragma once
// The engine-level event inside every event asset: editor-wired listeners
// (bound by scene builders and asset data, never removed by code) and run-time
// listeners added by code. A raise calls the wired ones in wired order, then
// the run-time ones in subscription order, at once on the caller's thread.
// Each raise works on a snapshot: changes made during it count from the next
// raise. Listeners whose target died are skipped. Nothing is caught.

#include "framework/events/Listener.h"

#include <memory>
#include <vector>

namespace framework {

template <class... Args>
class EngineEvent {
public:
    using ListenerType = Listener<Args...>;

    // Editor wiring: what a scene builder or asset loader binds.
    void AddPersistentListener(ListenerType listener) { Append(wired_, std::move(listener)); }
    std::size_t PersistentListenerCount() const { return wired_ ? wired_->size() : 0; }

    void AddListener(ListenerType listener) { Append(runtime_, std::move(listener)); }
    // Removes every run-time registration with the same target and operation.
    void RemoveListener(const ListenerType& listener) {
        if (!runtime_) return;
        auto next = std::make_shared<std::vector<ListenerType>>();
        for (const auto& l : *runtime_) {
            if (!(l == listener)) next->push_back(l);
        }
        runtime_ = std::move(next);
    }
    void RemoveAllListeners() { runtime_.reset(); }
    std::size_t ListenerCount() const { return runtime_ ? runtime_->size() : 0; }

    void Invoke(Args... args) const {
        auto wired = wired_;
        auto runtime = runtime_;
        for (const auto* list : {wired.get(), runtime.get()}) {
            if (!list) continue;
            for (const auto& listener : *list) {
                if (listener.IsTargetAlive()) listener(args...);
            }
        }
    }

private:
    using List = std::shared_ptr<const std::vector<ListenerType>>;
    static void Append(List& list, ListenerType listener) {
        if (!listener) return;
        auto next = list ? std::make_shared<std::vector<ListenerType>>(*list)
                         : std::make_shared<std::vector<ListenerType>>();
        next->push_back(std::move(listener));
        list = std::move(next);
    }

    List wired_;
    List runtime_;
};

}  // namespace framework

#pragma once
// A widget event with two kinds of listener: persistent ones, wired by scene
// builders as the editor would, and run-time ones added by code. Persistent
// listeners run first, each kind in the order added. RemoveAllListeners
// drops only the run-time ones, as a screen resetting its own wiring should.

#include "engine/core/CallbackList.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Callback = typename CallbackList<Args...>::Callback;

    int AddPersistentListener(Callback callback) { return persistent_.Add(std::move(callback)); }
    bool RemovePersistentListener(int id) { return persistent_.Remove(id); }
    int AddListener(Callback callback) { return runtime_.Add(std::move(callback)); }
    bool RemoveListener(int id) { return runtime_.Remove(id); }
    void RemoveAllListeners() { runtime_.Clear(); }
    std::size_t PersistentCount() const { return persistent_.Count(); }
    std::size_t ListenerCount() const { return runtime_.Count(); }

    void Invoke(Args... args) {
        persistent_.Raise(args...);
        runtime_.Raise(args...);
    }

private:
    CallbackList<Args...> persistent_;
    CallbackList<Args...> runtime_;
};

}  // namespace engine

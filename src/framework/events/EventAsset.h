#pragma once
// Common body of the event assets of every arity. An event asset is a data
// asset shared by everything that raises or follows one event, for the life of
// the process. Listeners take each argument as a const reference.
//
// Contract:
// - Subscribe(action) adds a run-time listener; the same listener twice runs
//   twice per raise.
// - Unsubscribe(action) removes every run-time registration with the same
//   target and operation; an unknown listener is ignored.
// - Invoke(values...) calls the editor-wired listeners first, then the run-time
//   ones in subscription order, at once on the caller's thread; listeners whose
//   target died are skipped; a listener added or removed during a raise counts
//   from the next raise; a throwing listener stops the raise and the exception
//   reaches the raiser. Main thread only; no lock.

#include "engine/core/Asset.h"
#include "framework/events/EngineEvent.h"

#include <algorithm>
#include <string>
#include <vector>

namespace framework {

template <class... Ts>
class EventAsset : public engine::Asset {
    VIALMIX_TYPE(EventAsset, engine::Asset)
public:
    using ListenerType = Listener<const Ts&...>;

    void Subscribe(ListenerType action) {
        if (!action) return;
        data_.listeners.push_back(action);
        data_.eventHappen.AddListener(std::move(action));
    }

    void Unsubscribe(const ListenerType& action) {
        auto& list = data_.listeners;
        auto it = std::find(list.begin(), list.end(), action);
        if (it != list.end()) list.erase(it);
        data_.eventHappen.RemoveListener(action);
    }

    // Subscribe when `on`, else Unsubscribe: one list of listeners serves a
    // component's enable and disable steps.
    void SetSubscribed(bool on, ListenerType action) {
        if (on) Subscribe(std::move(action));
        else Unsubscribe(action);
    }

    void Invoke(const Ts&... values) const { data_.eventHappen.Invoke(values...); }

    // The wired and run-time listeners; scene builders wire through
    // EventHappen().AddPersistentListener.
    EngineEvent<const Ts&...>& EventHappen() { return data_.eventHappen; }
    const EngineEvent<const Ts&...>& EventHappen() const { return data_.eventHappen; }
    // Run-time listeners in subscription order, kept in step with EventHappen().
    const std::vector<ListenerType>& Listeners() const { return data_.listeners; }

protected:
    explicit EventAsset(std::string name = {}) : engine::Asset(std::move(name)) {}

private:
    struct Data {
        EngineEvent<const Ts&...> eventHappen;
        std::vector<ListenerType> listeners;
    } data_;
};

}  // namespace framework

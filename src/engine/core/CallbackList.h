#pragma once
// An ordered list of callbacks raised together (scene loaded, application
// pause/focus/quit, load operation completed). Listeners run at once, on the
// caller's thread, in subscription order. A listener added during a raise is
// first called by the next raise; one removed during a raise is not called
// again, even later in the same raise. Exceptions from listeners propagate.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for Remove; ids are never reused within one list.
    int Add(Callback callback) {
        auto entry = std::make_shared<Entry>(Entry{nextId_++, std::move(callback), false});
        entries_.push_back(entry);
        return entry->id;
    }

    // False when no listener has this id.
    bool Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        auto snapshot = entries_;
        for (auto& entry : snapshot) {
            if (!entry->removed && entry->callback) entry->callback(args...);
        }
    }

    std::size_t Count() const { return entries_.size(); }
    void Clear() {
        for (auto& entry : entries_) entry->removed = true;
        entries_.clear();
    }

private:
    struct Entry {
        int id;
        Callback callback;
        bool removed;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine

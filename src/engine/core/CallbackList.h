#pragma once
// An ordered list of callbacks raised together (scene loaded, application
// pause/focus/quit, load operation completed). Listeners run at once, on the
// caller's thread, in subscription order. A listener added during a raise is
// first called by the next raise; one removed during a raise is not called
// again, even later in the same raise. Exceptions from listeners propagate.
// A raise allocates nothing once warm: it walks a copy of the list kept in a
// per-thread buffer (one per raise depth), so a listener may destroy the
// list it is called from.

#include <cstddef>
#include <deque>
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
        if (entries_.empty()) return;
        Snapshot snapshot(entries_);
        for (const auto& entry : snapshot.entries)
            if (!entry->removed && entry->callback) entry->callback(args...);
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
    using Entries = std::vector<std::shared_ptr<Entry>>;

    // The list as it was when a raise began, in a buffer reused by the next
    // raise at the same depth. A deque: a nested raise adding a depth moves
    // no buffer a running raise walks.
    struct Snapshot {
        explicit Snapshot(const Entries& from) : entries(Buffer()) {
            entries = from;
            ++Depth();
        }
        ~Snapshot() {
            entries.clear();  // listeners released before the depth is given back
            --Depth();
        }
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;
        static std::size_t& Depth() {
            thread_local std::size_t depth = 0;
            return depth;
        }
        // The buffer of the current depth.
        static Entries& Buffer() {
            thread_local std::deque<Entries> buffers;
            if (Depth() == buffers.size()) buffers.emplace_back();
            return buffers[Depth()];
        }
        Entries& entries;
    };

    Entries entries_;
    int nextId_ = 1;
};

}  // namespace engine

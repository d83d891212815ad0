#pragma once
// One callback as events and multicast callbacks hold it: the function to call,
// who it acts on, and an identity. A listener is identified by its target and
// its operation, not by the callback object, so a component that subscribes
// with a callback made when it is enabled can unsubscribe with another one made
// for the same object and operation when it is disabled.

#include "engine/core/Object.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace framework {

namespace detail {
// Identity of a listener. Bound listeners compare by (target, operation bytes);
// plain callables by a serial shared only by copies of the same listener.
struct ListenerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> operation{};
    std::uint64_t serial = 0;

    bool operator==(const ListenerKey& other) const {
        return target == other.target && serial == other.serial && operation == other.operation;
    }
};

inline std::uint64_t NextListenerSerial() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

template <class P>
ListenerKey KeyOf(const void* target, P operation) {
    static_assert(sizeof(P) <= sizeof(ListenerKey::operation), "operation pointer too large");
    ListenerKey key;
    key.target = target;
    std::memcpy(key.operation.data(), &operation, sizeof(P));
    return key;
}
}  // namespace detail

template <class... Args>
class Listener {
public:
    using Function = std::function<void(Args...)>;

    Listener() = default;

    // A plain callable. Its identity is this listener and its copies; a free
    // function pointer is identified by the function itself.
    template <class F,
              class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Listener> &&
                                       std::is_invocable_v<std::decay_t<F>&, Args...>>>
    Listener(F&& callable) {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
            key_ = detail::KeyOf(nullptr, callable);
        } else {
            key_.serial = detail::NextListenerSerial();
        }
        function_ = Function(std::forward<F>(callable));
    }

    // `operation` of `target` (an object of C or of a class derived from it).
    // When the target is an engine::Object, the listener is skipped once the
    // target has been destroyed.
    template <class T, class C, class R, class... P,
              class = std::enable_if_t<std::is_base_of_v<C, T>>>
    static Listener Bind(T* target, R (C::*operation)(P...)) {
        C* object = target;
        return MakeBound(target, object, operation, [object, operation](Args... args) {
            (object->*operation)(std::forward<Args>(args)...);
        });
    }
    template <class T, class C, class R, class... P,
              class = std::enable_if_t<std::is_base_of_v<C, T>>>
    static Listener Bind(const T* target, R (C::*operation)(P...) const) {
        const C* object = target;
        return MakeBound(target, object, operation, [object, operation](Args... args) {
            (object->*operation)(std::forward<Args>(args)...);
        });
    }

    // A callable acting on `target`: skipped once the target has been
    // destroyed. `tag` names the operation, so two listeners made for the same
    // target and tag are the same listener.
    template <class F>
    static Listener ForTarget(const engine::Object* target, const void* tag, F&& callable) {
        Listener l;
        l.key_ = detail::KeyOf(target, tag);
        l.target_ = const_cast<engine::Object*>(target);
        l.watchesTarget_ = target != nullptr;
        l.function_ = Function(std::forward<F>(callable));
        return l;
    }

    explicit operator bool() const { return static_cast<bool>(function_); }
    // False once a watched target has been destroyed.
    bool IsTargetAlive() const { return !watchesTarget_ || target_.IsAlive(); }
    // Same target and operation (or copies of the same plain callable).
    bool operator==(const Listener& other) const { return key_ == other.key_; }

    void operator()(Args... args) const { function_(std::forward<Args>(args)...); }

private:
    template <class T, class C, class P, class F>
    static Listener MakeBound(const T* target, const C* object, P operation, F&& call) {
        Listener l;
        l.key_ = detail::KeyOf(static_cast<const void*>(object), operation);
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            l.target_ = const_cast<T*>(target);
            l.watchesTarget_ = target != nullptr;
        }
        l.function_ = Function(std::forward<F>(call));
        return l;
    }

    Function function_;
    detail::ListenerKey key_;
    engine::Handle<engine::Object> target_;
    bool watchesTarget_ = false;
};

}  // namespace framework

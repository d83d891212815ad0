#pragma once
// What displays, behaviours and the game-data store see of a variable.

#include "framework/events/Listener.h"

namespace framework {

// Change callbacks without arguments; listeners read the value themselves.
class IValueChanger {
public:
    virtual ~IValueChanger() = default;
    // A callback added twice is called twice.
    virtual void Subscribe(Listener<> action) = 0;
    // Removes the most recently added equal callback; an unknown one is ignored.
    virtual void Unsubscribe(const Listener<>& action) = 0;
};

// The typed value. Kinds may override both sides (a wallet, a reversed text).
template <class T>
class IValueChangerOf {
public:
    virtual ~IValueChangerOf() = default;
    virtual T Value() const = 0;
    virtual void SetValue(T value) = 0;
};

}  // namespace framework

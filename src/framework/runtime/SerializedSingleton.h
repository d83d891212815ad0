#pragma once
// The one-instance base for scene components whose scene data holds
// dictionaries or fields of several possible kinds. It behaves exactly as
// Singleton<T> (first instance kept, a duplicate warns and removes its own
// object, Instance() searches the loaded scenes): our scene builders set every
// component's fields in code, so such components need no other serialiser,
// only the name that says what they hold.

#include "framework/runtime/Singleton.h"

namespace framework {

template <class T>
class SerializedSingleton : public Singleton<T> {
    using Base = Singleton<T>;
    VIALMIX_TYPE(SerializedSingleton, Base)
protected:
    SerializedSingleton() = default;
};

}  // namespace framework

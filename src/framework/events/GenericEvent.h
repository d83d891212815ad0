#pragma once
// Base of the one-argument event assets; named kinds fix T and add nothing.

#include "framework/events/EventAsset.h"

namespace framework {

template <class T>
class GenericEvent : public EventAsset<T> {
    using Base = EventAsset<T>;
    VIALMIX_TYPE(GenericEvent, Base)
protected:
    explicit GenericEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// Base of the three-argument event assets; named kinds fix T, U and V and add nothing.

#include "framework/events/EventAsset.h"

namespace framework {

template <class T, class U, class V>
class Event_T3 : public EventAsset<T, U, V> {
    using Base = EventAsset<T, U, V>;
    VIALMIX_TYPE(Event_T3, Base)
protected:
    explicit Event_T3(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

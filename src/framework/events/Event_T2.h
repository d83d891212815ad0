#pragma once
// Base of the two-argument event assets; named kinds fix T and U and add nothing.

#include "framework/events/EventAsset.h"

namespace framework {

template <class T, class U>
class Event_T2 : public EventAsset<T, U> {
    using Base = EventAsset<T, U>;
    VIALMIX_TYPE(Event_T2, Base)
protected:
    explicit Event_T2(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

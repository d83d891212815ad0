/*
 * Carries one float to listeners as given, with no clamping or NaN check on the way.
 */
#pragma once
// A float.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class FloatEvent : public GenericEvent<float> {
    using Base = GenericEvent<float>;
    VIALMIX_TYPE(FloatEvent, Base)
public:
    explicit FloatEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

/*
 * Specialises the one-argument event base for text held as std::string, passing the optional name
 * to the base.
 */
#pragma once
// A text.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

#include <string>

namespace framework {

class StringEvent : public GenericEvent<std::string> {
    using Base = GenericEvent<std::string>;
    VIALMIX_TYPE(StringEvent, Base)
public:
    explicit StringEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

#pragma once
// An item with this key was unlocked; the callback continues the flow.

#include "framework/events/Event_T2.h"
#include "framework/events/EventArgumentTypes.h"

#include <string>
#include <functional>

namespace framework {

class StringActionEvent : public Event_T2<std::string, std::function<void()>> {
    using Base = Event_T2<std::string, std::function<void()>>;
    VIALMIX_TYPE(StringActionEvent, Base)
public:
    explicit StringActionEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

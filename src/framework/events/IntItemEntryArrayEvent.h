#pragma once
// A reward box of a timed event opened.

#include "framework/events/Event_T2.h"
#include "framework/events/EventArgumentTypes.h"

#include <vector>

namespace framework {

class IntItemEntryArrayEvent : public Event_T2<int, std::vector<economy::ItemEntry*>> {
    using Base = Event_T2<int, std::vector<economy::ItemEntry*>>;
    VIALMIX_TYPE(IntItemEntryArrayEvent, Base)
public:
    explicit IntItemEntryArrayEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

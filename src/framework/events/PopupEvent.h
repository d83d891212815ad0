#pragma once
// Open the generic popup with a title key, a message key and its buttons.

#include "framework/events/Event_T3.h"
#include "framework/events/EventArgumentTypes.h"

#include <string>
#include <vector>

namespace framework {

class PopupEvent : public Event_T3<std::string, std::string, std::vector<ui::GenericPopupButton>> {
    using Base = Event_T3<std::string, std::string, std::vector<ui::GenericPopupButton>>;
    VIALMIX_TYPE(PopupEvent, Base)
public:
    explicit PopupEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

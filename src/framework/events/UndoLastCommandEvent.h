#pragma once
// The last move was undone; the bottle concerned.

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class UndoLastCommandEvent : public GenericEvent<gameplay::BottleController*> {
    using Base = GenericEvent<gameplay::BottleController*>;
    VIALMIX_TYPE(UndoLastCommandEvent, Base)
public:
    explicit UndoLastCommandEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

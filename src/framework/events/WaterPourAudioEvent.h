#pragma once
// Start, or stop, of a bottle's pouring sound (one asset for each).

#include "framework/events/GenericEvent.h"
#include "framework/events/EventArgumentTypes.h"

namespace framework {

class WaterPourAudioEvent : public GenericEvent<gameplay::BottleController*> {
    using Base = GenericEvent<gameplay::BottleController*>;
    VIALMIX_TYPE(WaterPourAudioEvent, Base)
public:
    explicit WaterPourAudioEvent(std::string name = {}) : Base(std::move(name)) {}
};

}  // namespace framework

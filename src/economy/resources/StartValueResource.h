#pragma once
// The start-value behaviour shared by coins and power-up stocks: while
// enabled, each raise of the systems-initialised event on a first start
// (nothing loaded and nothing migrated) sets the default value, which is the
// remote start value when one is wired, else the asset's own default. The
// write goes through the Value setter and reports nothing.

#include <functional>

#include "economy/resources/Resource.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/IntVariable.h"

namespace economy {

class StartValueResource : public Resource {
    VIALMIX_TYPE(StartValueResource, Resource)
public:
    // Wiring. `isFirstStart` answers the storage service's question "nothing
    // loaded and nothing migrated at this start"; unset, nothing is written.
    framework::SimpleEvent* onSystemsInitialized = nullptr;
    std::function<bool()> isFirstStart;
    framework::IntVariable* start = nullptr;  // remote-configurable start value

    // Subscribe / unsubscribe to the systems-initialised event (when both it
    // and the storage question are set). Loading from data enables.
    void Enable();
    void Disable();

    void SetDefaultValue() override;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }

protected:
    StartValueResource() = default;

private:
    void OnSystemsInitialized();
    bool subscribed_ = false;
};

}  // namespace economy

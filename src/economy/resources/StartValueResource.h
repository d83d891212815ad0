#pragma once
// The start-value behaviour shared by coins and power-up stocks: while
// enabled, each raise of the systems-initialised event on a first start (the
// storage service loaded nothing and migrated nothing) sets the default value,
// which is the remote start value when one is wired, else the asset's own
// default. The write goes through the Value setter and reports nothing.

#include "economy/resources/Resource.h"
#include "framework/events/SimpleEvent.h"
#include "framework/storage/StorageSystem.h"
#include "framework/variables/IntVariable_Configurable.h"

namespace economy {

class StartValueResource : public Resource {
    VIALMIX_TYPE(StartValueResource, Resource)
public:
    // Wiring. Without the storage service no start value is ever written.
    framework::SimpleEvent* onSystemsInitialized = nullptr;
    framework::StorageSystem* storageSystem = nullptr;
    framework::IntVariable_Configurable* start = nullptr;  // remote-configurable start value

    // Subscribe / unsubscribe to the systems-initialised event (when both it
    // and the storage service are set). Loading from data enables.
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

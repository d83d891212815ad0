#pragma once
// A power-up stock that can be activated by spending one unit.

#include "economy/resources/Resource_SoftCurrency.h"

namespace economy {

class ResourceItem : public Resource_SoftCurrency {
    VIALMIX_TYPE(ResourceItem, Resource_SoftCurrency)
public:
    ResourceItem() = default;

    framework::SimpleEvent* onActivate = nullptr;

    // Raises onActivate.
    virtual void Activate();
    // Getting another unit; nothing here (scenes decide).
    virtual void Buy() {}
    // TrySpend(1): Activate() on success, else Buy().
    void TryActivate();

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace economy

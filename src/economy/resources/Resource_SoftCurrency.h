#pragma once
// A power-up stock (extra bottles, undos, inversions, restarts, hints).
// Gameplay lowers it by one per use through the Value setter.

#include "economy/resources/Resource_HardCurrency.h"

namespace economy {

class Resource_SoftCurrency : public StartValueResource {
    VIALMIX_TYPE(Resource_SoftCurrency, StartValueResource)
public:
    Resource_SoftCurrency() = default;

    framework::IntVariable* cost = nullptr;  // coin price of one unit (remote-configurable)
    Resource_HardCurrency* hardCurrency = nullptr;
    Resource_HardCurrency* HardCurrency() const { return hardCurrency; }

    // The coins cover one unit's price.
    bool CanConvertFromHardCurrency() const;
    // Spends amount x price coins through the coins' TrySpend; on success
    // awards `amount` here and returns true; otherwise changes nothing.
    bool TryConvertFromHardCurrency(int amount, std::string_view source = {});

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace economy

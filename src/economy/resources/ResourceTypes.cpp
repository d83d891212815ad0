/*
 * Registers the wallet types, turns coins into power-up units and uses units up. A conversion
 * takes coins from the linked wallet and awards units here; TryActivate takes one unit and raises
 * the activation event, or calls Buy when none is left.
 */
#include "economy/resources/ResourceItem.h"
#include "economy/resources/Resource_HardCurrency.h"
#include "economy/resources/Resource_SoftCurrency.h"

namespace economy {

VIALMIX_REGISTER_TYPE(Resource_HardCurrency);
VIALMIX_REGISTER_TYPE(Resource_SoftCurrency);
VIALMIX_REGISTER_TYPE(ResourceItem);

bool Resource_SoftCurrency::CanConvertFromHardCurrency() const {
    return hardCurrency && cost && hardCurrency->Value() >= cost->Value();
}

bool Resource_SoftCurrency::TryConvertFromHardCurrency(int amount, std::string_view source) {
    if (!hardCurrency || !cost) return false;
    // Three units at a price of 50 take 150 coins. The spend comes first, so a refusal returns
    // before any unit is awarded.
    if (!hardCurrency->TrySpend(amount * cost->Value(), source)) return false;
    Award(amount, source);
    return true;
}

void Resource_SoftCurrency::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_hardCurrency", hardCurrency);
    v.Field("_cost", cost);
}

void ResourceItem::Activate() {
    if (onActivate) onActivate->Invoke();
}

void ResourceItem::TryActivate() {
    if (TrySpend(1)) Activate();
    else Buy();
}

void ResourceItem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onActivate", onActivate);
}

}  // namespace economy

#pragma once
// Base of every variable asset: something a display can show as text and
// follow for changes.
//
// Contract:
// - DisplayValue() is the text to show; the base gives the text stored in the
//   asset data ("DisplayValue"), every variable kind overrides it.
// - OnDisplayValueChanged is raised after the value, and so the display text,
//   changed. Variables raise it through the dispatcher (see
//   ReactiveVariable_CustomSerialized), never inside a setter.

#include "engine/core/Asset.h"
#include "framework/events/Action.h"

#include <string>

namespace framework {

class DisplayStringValueAsset : public engine::Asset {
    VIALMIX_TYPE(DisplayStringValueAsset, engine::Asset)
public:
    DisplayStringValueAsset() = default;

    virtual std::string DisplayValue() const { return displayValue_; }

    Action<> OnDisplayValueChanged;

    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("DisplayValue", displayValue_);
    }

private:
    std::string displayValue_;
};

}  // namespace framework

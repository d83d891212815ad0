#pragma once
// Valid when the "no ads bought" variable is set and true.

#include "framework/systems/Condition.h"
#include "framework/variables/BoolVariable.h"

namespace framework {

class Condition_NoAds : public Condition {
    VIALMIX_TYPE(Condition_NoAds, Condition)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_noAdsBought", noAdsBought);
    }
    bool IsValid() const override { return noAdsBought && noAdsBought->Value(); }
    BoolVariable* noAdsBought = nullptr;
};

}  // namespace framework

#pragma once
// Valid when the variable is set and holds false.

#include "framework/systems/Condition.h"
#include "framework/variables/BoolVariable.h"

namespace framework {

class Condition_False : public Condition {
    VIALMIX_TYPE(Condition_False, Condition)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_variable", variable);
    }
    bool IsValid() const override { return variable && !variable->Value(); }
    BoolVariable* variable = nullptr;
};

}  // namespace framework

#pragma once
// Valid when both variables are set and the first is strictly greater.

#include "framework/systems/Condition.h"
#include "framework/variables/IntVariable.h"

namespace framework {

class Condition_GreaterThan : public Condition {
    VIALMIX_TYPE(Condition_GreaterThan, Condition)
public:
    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        v.Field("_variableFirst", variableFirst);
        v.Field("_variableSecond", variableSecond);
    }
    bool IsValid() const override {
        return variableFirst && variableSecond && variableFirst->Value() > variableSecond->Value();
    }
    IntVariable* variableFirst = nullptr;
    IntVariable* variableSecond = nullptr;
};

}  // namespace framework

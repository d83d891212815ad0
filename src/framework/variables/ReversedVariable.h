#pragma once
// A text read back to front (by characters, so UTF-8 stays whole). Setting it
// stores the text unchanged and neither marks dirty nor notifies, so only a
// forced save writes it.

#include "framework/variables/StringVariable.h"

namespace framework {

class ReversedVariable : public StringVariable {
    VIALMIX_TYPE(ReversedVariable, StringVariable)
public:
    ReversedVariable() = default;

    std::string Value() const override;
    void SetValue(std::string value) override { StoredValue() = std::move(value); }
};

}  // namespace framework

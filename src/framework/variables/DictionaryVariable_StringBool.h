#pragma once
// A persistent table of text to truth value, saved as a JSON object.
// See DictionaryVariable_Generic.h for the common contract.

#include "framework/variables/DictionaryVariable_Generic.h"

namespace framework {

class DictionaryVariable_StringBool : public DictionaryVariable_Generic<std::string, bool> {
    using Base = DictionaryVariable_Generic<std::string, bool>;
    VIALMIX_TYPE(DictionaryVariable_StringBool, Base)
public:
    DictionaryVariable_StringBool() = default;
};

}  // namespace framework

#pragma once

#include "framework/variables/CustomSerializer.h"

namespace framework {

// Decimal digits, '-' when negative, no groups. Text that does not read as a
// 32-bit integer gives 0.
class CustomSerializer_Int : public CustomSerializer<int> {
public:
    std::string Serialize(const int& t) const override;
    int Deserialize(const StoredText& data) const override;
    int DeserializeLegacy(const StoredText& data) const override;
};

}  // namespace framework

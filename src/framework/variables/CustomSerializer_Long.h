#pragma once
#include <cstdint>
#include "framework/variables/CustomSerializer.h"

namespace framework {

// Decimal digits of a 64-bit integer; unreadable text gives 0.
class CustomSerializer_Long : public CustomSerializer<long long> {
public:
    std::string Serialize(const long long& t) const override;
    long long Deserialize(const StoredText& data) const override;
    long long DeserializeLegacy(const StoredText& data) const override;
};

}  // namespace framework

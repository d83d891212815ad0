#pragma once
#include "framework/extensions/BigInteger.h"
#include "framework/variables/CustomSerializer.h"

namespace framework {

// All decimal digits, '-' when negative; unreadable text gives 0.
class CustomSerializer_BigInteger : public CustomSerializer<BigInteger> {
public:
    std::string Serialize(const BigInteger& t) const override;
    BigInteger Deserialize(const StoredText& data) const override;
    BigInteger DeserializeLegacy(const StoredText& data) const override;
};

}  // namespace framework

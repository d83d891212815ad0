/*
 * Converts big integers to and from stored text, leaving the digit work to BigInteger and the
 * shared string parsers. A missing text gives a default BigInteger.
 */
#include "framework/variables/CustomSerializer_BigInteger.h"

#include "framework/extensions/StringExtensions.h"

namespace framework {

std::string CustomSerializer_BigInteger::Serialize(const BigInteger& t) const { return t.ToString(); }

BigInteger CustomSerializer_BigInteger::Deserialize(const StoredText& data) const {
    return data ? StringExtensions::BigIntegerParse(*data) : BigInteger();
}

BigInteger CustomSerializer_BigInteger::DeserializeLegacy(const StoredText& data) const {
    // This test comes first because the line below dereferences data.
    if (!data) return BigInteger();
    return StringExtensions::TryParseLegacy(*data, &StringExtensions::TryBigIntegerParse).value_or(BigInteger());
}

}  // namespace framework

#pragma once
// Display and report texts of big scores, built on the score suffix table.

#include <string>

#include "engine/io/Culture.h"
#include "framework/extensions/BigInteger.h"

namespace framework {

class BigIntegerExtensions {
public:
    // Below ten digits: the value grouped ("{0:n0}"). Otherwise the leading 7
    // to 9 digits grouped, a blank and the suffix of the dropped groups
    // ("1,234,567 K").
    static std::string FormatValueForScoreDisplay(const BigInteger& value,
                                                  const engine::Culture& culture = engine::Culture::Current());
    // Below five digits the digits; otherwise the leading 1 to 3 digits and the
    // suffix ("12K"), or "infinity" alone past the table.
    static std::string FormattedValue(const BigInteger& value);
    // The 12-character leaderboard score text "1{0:D2}{1:D9}" of group and mantissa.
    static std::string FormatValueForScoreReport(const BigInteger& value);
};

}  // namespace framework

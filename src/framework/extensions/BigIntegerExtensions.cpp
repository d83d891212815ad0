#include "framework/extensions/BigIntegerExtensions.h"

#include "engine/io/CompositeFormat.h"
#include "framework/extensions/ScoreHelper.h"
#include "framework/extensions/StringExtensions.h"

namespace framework {
namespace {

// ceiling((L - 9) / 3): the number of dropped groups that leaves 7 to 9 digits.
int DroppedGroups(int length) { return (length - 9 + 2) / 3; }

}  // namespace

std::string BigIntegerExtensions::FormatValueForScoreDisplay(const BigInteger& value, const engine::Culture& culture) {
    const std::string s = value.ToString();
    const int length = static_cast<int>(s.size());
    if (length < 10) {
        long long v = 0;
        value.TryToInt64(v);
        return engine::Format(culture, "{0:n0}", {static_cast<int>(v)});
    }
    const int g = DroppedGroups(length);
    const int leading = StringExtensions::IntParse(std::string_view(s).substr(0, static_cast<size_t>(length - 3 * g)));
    return engine::Format(culture, "{0:n0} {1}", {leading, ScoreHelper::GetSuffixForIndex(g)});
}

std::string BigIntegerExtensions::FormattedValue(const BigInteger& value) {
    const std::string s = value.ToString();
    const int length = static_cast<int>(s.size());
    if (length < 5) return s;
    const std::string suffix = ScoreHelper::GetSuffixForIndex((length - 1) / 3);
    if (suffix == "infinity") return suffix;
    return s.substr(0, static_cast<size_t>((length - 1) % 3 + 1)) + suffix;
}

std::string BigIntegerExtensions::FormatValueForScoreReport(const BigInteger& value) {
    const std::string s = value.ToString();
    const int length = static_cast<int>(s.size());
    int g = 0;
    int mantissa = 0;
    if (length <= 9) {
        long long v = 0;
        value.TryToInt64(v);
        mantissa = static_cast<int>(v);
    } else {
        // A group past the suffix table is written as it is (it reads back as
        // "infinity"); capping it would keep the group but zero the mantissa.
        g = DroppedGroups(length);
        mantissa = StringExtensions::IntParse(std::string_view(s).substr(0, static_cast<size_t>(length - 3 * g)));
    }
    return engine::Format(engine::Culture::Invariant(), "1{0:D2}{1:D9}", {g, mantissa});
}

}  // namespace framework

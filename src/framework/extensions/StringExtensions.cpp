/*
 * Reads texts into numbers, flags and dates, and checks or reshapes strings. The parsing itself
 * sits in the Try forms, which ask the culture or, for flags and big integers, handle the text
 * here. The plain forms and the TryParse overloads call them and put a default in place of an
 * empty result, so a change to a Try form reaches its callers too. No state is kept between calls.
 */
#include "framework/extensions/StringExtensions.h"

#include <nlohmann/json.hpp>

#include <array>
#include <climits>
#include <vector>

#include "framework/extensions/ArgumentError.h"

namespace framework {
namespace {

// The result is a view into the caller's characters, so it must not outlive them. A NUL character
// at either end counts as blank too.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || c == '\0'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded; other bytes must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The member states of the EU and the EEA, and the United Kingdom under both
// the code players' devices report ("GB") and the one older data used ("UK").
constexpr std::array<std::string_view, 32> kConsentRegion = {
    "AT", "BE", "BG", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
    "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "UK", "GB", "HR", "IS", "LI", "NO",
};

}  // namespace

std::optional<int> StringExtensions::TryIntParse(std::string_view val, const Culture& culture) {
    long long v = 0;
    // The range is checked while the value is still a long long, because narrowing first would
    // hide the overflow. "3000000000" therefore gives nullopt here and 0 from IntParse.
    if (!culture.TryParseInteger(val, v) || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<long long> StringExtensions::TryLongParse(std::string_view val, const Culture& culture) {
    long long v = 0;
    if (!culture.TryParseInteger(val, v)) return std::nullopt;
    return v;
}

std::optional<double> StringExtensions::TryDoubleParse(std::string_view val, const Culture& culture) {
    double v = 0;
    if (!culture.TryParseNumber(val, v)) return std::nullopt;
    return v;
}

std::optional<float> StringExtensions::TryFloatParse(std::string_view val, const Culture& culture) {
    auto v = TryDoubleParse(val, culture);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<bool> StringExtensions::TryBoolParse(std::string_view val) {
    const std::string_view t = Trim(val);
    if (EqualsNoCase(t, "True")) return true;
    if (EqualsNoCase(t, "False")) return false;
    return std::nullopt;
}

std::optional<BigInteger> StringExtensions::TryBigIntegerParse(std::string_view val, const Culture& culture) {
    std::string_view t = Trim(val);
    bool negative = false;
    // The culture's own minus sign is tried before the ASCII one, and at most one is removed. The
    // empty check matters because an empty sign would match every text and make it negative.
    for (std::string_view minus : {std::string_view(culture.MinusSign()), std::string_view("-")}) {
        if (!minus.empty() && t.substr(0, minus.size()) == minus) {
            negative = true;
            t.remove_prefix(minus.size());
            break;
        }
    }
    if (!negative && !t.empty() && t.front() == '+') t.remove_prefix(1);
    // A second sign is refused here, so "--5", "-+5" and "+-5" all give nullopt, while "+5" has
    // already become "5". A sign with nothing after it fails as well.
    if (t.empty() || t.front() == '-' || t.front() == '+') return std::nullopt;
    auto v = BigInteger::FromDecimal(t);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

std::optional<engine::DateTime> StringExtensions::TryDateTimeParse(std::string_view val, const Culture& culture) {
    engine::DateTime d;
    if (!culture.TryParseDate(val, d)) return std::nullopt;
    return d;
}

int StringExtensions::IntParse(std::string_view val, const Culture& culture) {
    // A text that reads as 0 and one that does not read give the same result; use the Try form
    // where the difference matters.
    return TryIntParse(val, culture).value_or(0);
}
long long StringExtensions::LongParse(std::string_view val, const Culture& culture) {
    return TryLongParse(val, culture).value_or(0);
}
float StringExtensions::FloatParse(std::string_view val, const Culture& culture) {
    return TryFloatParse(val, culture).value_or(0.f);
}
double StringExtensions::DoubleParse(std::string_view val, const Culture& culture) {
    return TryDoubleParse(val, culture).value_or(0.0);
}
bool StringExtensions::BoolParse(std::string_view val) { return TryBoolParse(val).value_or(false); }
BigInteger StringExtensions::BigIntegerParse(std::string_view val, const Culture& culture) {
    return TryBigIntegerParse(val, culture).value_or(BigInteger());
}
engine::DateTime StringExtensions::DateTimeParse(std::string_view val, const Culture& culture) {
    return TryDateTimeParse(val, culture).value_or(engine::DateTime());
}

bool StringExtensions::TryParse(std::string_view val, double& out, const Culture& culture) {
    auto v = TryDoubleParse(val, culture);
    // The output is written on failure too, so a default the caller stored there beforehand is
    // lost.
    out = v.value_or(0.0);
    return v.has_value();
}
bool StringExtensions::TryParse(std::string_view val, float& out, const Culture& culture) {
    auto v = TryFloatParse(val, culture);
    out = v.value_or(0.f);
    return v.has_value();
}
bool StringExtensions::TryParse(std::string_view val, int& out, const Culture& culture) {
    auto v = TryIntParse(val, culture);
    out = v.value_or(0);
    return v.has_value();
}

double StringExtensions::NumberParse(std::string_view val, const Culture& culture) {
    if (auto i = TryIntParse(val, culture)) return *i;
    if (auto f = TryFloatParse(val, culture)) return *f;
    if (auto d = TryDoubleParse(val, culture)) return *d;
    throw std::invalid_argument("The passed in string: [" + std::string(val) +
                                "] is not an int, float, or even double and you are trying to parse it. Use TryParse instead.");
}

bool StringExtensions::IsGDPRCountryCode(const std::optional<std::string>& code) {
    // Only a missing code throws; an empty one matches no entry and gives false.
    if (!code) throw ArgumentError("Value cannot be null.", "text");
    for (std::string_view c : kConsentRegion) {
        if (c == *code) return true;
    }
    return false;
}

std::string StringExtensions::FirstLetterToUpperCase(const std::optional<std::string>& s, const Culture& culture) {
    if (!s || s->empty()) throw ArgumentError("There is no first letter", "s");
    // The first character is the first UTF-8 sequence, not the first byte.
    size_t len = 1;
    while (len < s->size() && ((*s)[len] & 0xC0) == 0x80) ++len;
    // Only the first sequence goes through the culture; the remaining bytes are appended
    // unchanged.
    return culture.ToUpper(std::string_view(*s).substr(0, len)) + s->substr(len);
}

std::string StringExtensions::ReversedWords(std::string_view str) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t blank = str.find(' ', start);
        // Neighbouring blanks produce empty pieces, so their number survives: "a  b" becomes "b
        // a". The pieces are views into `str`, and the final piece, which has no blank after it,
        // ends the loop.
        pieces.push_back(str.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    std::string out;
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        if (it != pieces.rbegin()) out += ' ';
        out += *it;
    }
    return out;
}

std::string StringExtensions::AddSpacesToSentence(const std::optional<std::string>& text) {
    if (!text || Trim(*text).empty()) return {};
    std::string out;
    // At most one blank is added per character, so twice the length is enough.
    out.reserve(text->size() * 2);
    out += (*text)[0];
    for (size_t i = 1; i < text->size(); ++i) {
        const char c = (*text)[i];
        // The test looks at the previous character of the input, and each capital counts by
        // itself: "MyHTTP" becomes "My H T T P".
        if (c >= 'A' && c <= 'Z' && (*text)[i - 1] != ' ') out += ' ';
        out += c;
    }
    return out;
}

bool StringExtensions::ValidateJSON(const std::optional<std::string>& text, std::string& errorMessage) {
    errorMessage.clear();
    // A missing or blank text gives false with `errorMessage` left empty, so callers must test the
    // result and not the message.
    if (!text || Trim(*text).empty()) return false;
    const std::string_view t = Trim(*text);
    // Both ends exist because blank text has already returned. A bare value such as 5 is refused
    // here even though the parser would accept it.
    const bool bracketed = (t.front() == '{' && t.back() == '}') || (t.front() == '[' && t.back() == ']');
    if (!bracketed) {
        errorMessage = "Invalid JSON!";
        return false;
    }
    try {
        const auto parsed = nlohmann::json::parse(t);
        return !parsed.is_discarded();
    } catch (const nlohmann::json::exception& e) {
        // Text that is bracketed but malformed, such as "[1,]", ends here with the parser's own
        // message, which is also logged.
        errorMessage = e.what();
        Log::Error("[ValidateJSON] exception: " + errorMessage);
        return false;
    }
}

std::string StringExtensions::JSONPrettify(std::string_view text) {
    // The ordered variant keeps object keys in their input order; plain nlohmann::json would sort
    // them.
    return nlohmann::ordered_json::parse(text).dump(2);
}

}  // namespace framework

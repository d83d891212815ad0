#pragma once
// Text helpers, chiefly the parse family that reads stored texts.
//
// Stored texts (preference store, remote configuration) are culture-neutral:
// every parse reads in the invariant culture unless a culture is passed, so a
// save written on an English device reads back the same on a German one.
// Texts that older builds wrote in the device culture of their day are read
// with TryParseLegacy (current culture first, then invariant).
//
// The plain forms never fail: text that does not parse gives 0, false or the
// default date; the Try forms give nullopt.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Culture.h"
#include "engine/io/DateTime.h"
#include "framework/runtime/Log.h"
#include "framework/extensions/BigInteger.h"
#include "framework/extensions/EnumExtensions.h"

namespace framework {

class StringExtensions {
public:
    using Culture = engine::Culture;

    // True for a missing or empty text.
    static bool EmptyOrNull(const std::optional<std::string>& text) { return !text || text->empty(); }
    static bool EmptyOrNull(const char* text) { return !text || !*text; }

    // Blanks around and an optional sign allowed; 0 outside the 32-bit range.
    static int IntParse(std::string_view val, const Culture& culture = Culture::Invariant());
    static long long LongParse(std::string_view val, const Culture& culture = Culture::Invariant());
    // The culture's decimal and group separators and an exponent allowed.
    static float FloatParse(std::string_view val, const Culture& culture = Culture::Invariant());
    static double DoubleParse(std::string_view val, const Culture& culture = Culture::Invariant());
    // "True" / "False" in any letter case, blanks around allowed; false otherwise.
    static bool BoolParse(std::string_view val);
    static BigInteger BigIntegerParse(std::string_view val, const Culture& culture = Culture::Invariant());
    // The default date (year 1, January 1) when the text is not a date.
    static engine::DateTime DateTimeParse(std::string_view val, const Culture& culture = Culture::Invariant());

    static std::optional<int> TryIntParse(std::string_view val, const Culture& culture = Culture::Invariant());
    static std::optional<long long> TryLongParse(std::string_view val, const Culture& culture = Culture::Invariant());
    static std::optional<float> TryFloatParse(std::string_view val, const Culture& culture = Culture::Invariant());
    static std::optional<double> TryDoubleParse(std::string_view val, const Culture& culture = Culture::Invariant());
    static std::optional<bool> TryBoolParse(std::string_view val);
    static std::optional<BigInteger> TryBigIntegerParse(std::string_view val,
                                                        const Culture& culture = Culture::Invariant());
    static std::optional<engine::DateTime> TryDateTimeParse(std::string_view val,
                                                            const Culture& culture = Culture::Invariant());

    // Success flag and value; the value is 0 on failure.
    static bool TryParse(std::string_view val, double& out, const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view val, float& out, const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view val, int& out, const Culture& culture = Culture::Invariant());

    // Reads a text an older build wrote in the device culture of its day:
    // with the current culture, and when that fails with the invariant one.
    // `tryParse` is one of the culture-taking Try forms above.
    template <class Parse>
    static auto TryParseLegacy(std::string_view val, Parse tryParse)
        -> decltype(tryParse(val, Culture::Invariant())) {
        if (auto v = tryParse(val, Culture::Current())) return v;
        return tryParse(val, Culture::Invariant());
    }

    // The member named exactly `val`; otherwise logs an error and gives the
    // enumeration's zero value.
    template <NamedEnum E>
    static E EnumParse(std::string_view val) {
        if (auto e = EnumExtensions::FromName<E>(val)) return *e;
        Log::Error("The passed in string: [" + std::string(val) +
                   "] is not an ENUM and you are trying to parse it. Use TryParse instead.");
        return E{};
    }
    // False and the zero value when `val` is not a member name.
    template <NamedEnum E>
    static bool TryParse(std::string_view val, E& out) {
        auto e = EnumExtensions::FromName<E>(val);
        out = e ? *e : E{};
        return e.has_value();
    }

    // The text as an int, else as a number; throws std::invalid_argument when
    // it is neither.
    static double NumberParse(std::string_view val, const Culture& culture = Culture::Invariant());

    // Whether a two-letter country code lies in the region where consent must
    // be asked (exact, letter case counts). Throws ArgumentError for a
    // missing code; callers test for an empty code first.
    static bool IsGDPRCountryCode(const std::optional<std::string>& code);

    // The first character in upper case (current culture by default); throws
    // ArgumentError "There is no first letter" for a missing or empty text.
    static std::string FirstLetterToUpperCase(const std::optional<std::string>& s,
                                              const Culture& culture = Culture::Current());
    // Pieces between single blanks, in reverse order, joined by single blanks.
    static std::string ReversedWords(std::string_view str);
    static bool Contains(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }
    // A blank before every ASCII capital (after the first character) not
    // already preceded by one; "" for a missing or blank text.
    static std::string AddSpacesToSentence(const std::optional<std::string>& text);
    // True when the text reads as a JSON object or array; otherwise false with
    // `errorMessage` set ("Invalid JSON!" when it is not even bracketed).
    static bool ValidateJSON(const std::optional<std::string>& text, std::string& errorMessage);
    // The JSON written again with two-space indentation; throws on text that
    // is not JSON.
    static std::string JSONPrettify(std::string_view text);
};

}  // namespace framework

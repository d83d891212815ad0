#pragma once
// Culture-dependent number, date and case handling. The invariant culture is
// what stored texts use (so a save reads back the same whatever the device
// language); the current culture is the player's, for display texts.
//
// A Culture is a cheap, immutable value: copies share one implementation, so
// holding one across a SetCurrent keeps the culture it was taken from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/DateTime.h"

namespace engine {

class Culture {
public:
    // The culture-neutral one: "." decimals, "," groups, "-" minus,
    // dates as MM/dd/yyyy HH:mm:ss.
    static Culture Invariant();
    // The player's culture; the invariant one until SetCurrent is called.
    static Culture Current();
    // Makes `locale` ("de-DE", "en_US", "fr-FR") current. False, and nothing
    // changes, when the name is empty or names no locale with data. Thread-safe.
    static bool SetCurrent(std::string locale);
    static void SetCurrent(const Culture& culture);
    // A culture by locale name without making it current; nullopt when unknown.
    static std::optional<Culture> FromName(std::string_view locale);

    // "" for the invariant culture, else the canonical name ("de-DE").
    const std::string& Name() const;
    bool IsInvariant() const;

    const std::string& DecimalSeparator() const;
    const std::string& GroupSeparator() const;
    const std::string& MinusSign() const;

    // Fixed-point text with exactly `decimals` decimals (halves away from
    // zero), with or without group separators.
    std::string FormatNumber(double value, int decimals, bool grouping) const;
    // Integer text, optionally grouped, zero-padded to at least `minDigits` digits.
    std::string FormatInteger(long long value, bool grouping, int minDigits = 0) const;
    // Digits of an arbitrarily long integer text ("-123456789012345678901"),
    // grouped; the input must be an optional '-' then ASCII digits.
    std::string FormatIntegerText(std::string_view digits, bool grouping) const;
    // The general number text with at most `significantDigits` significant
    // digits: shortest fixed form, or d.dddE+xx when the exponent is below -5
    // or reaches the digit count. NaN and infinities as "NaN", "Infinity", "-Infinity".
    std::string FormatGeneral(double value, int significantDigits) const;

    // Integer text: blanks around, an optional sign, ASCII digits, nothing else.
    // False on any other text or on overflow.
    bool TryParseInteger(std::string_view text, long long& out) const;
    // Number text: blanks around, optional sign, digits with this culture's
    // group separators in the integer part, an optional decimal separator and
    // fraction, an optional exponent. False on anything else.
    bool TryParseNumber(std::string_view text, double& out) const;

    // The general date and time text: the invariant culture writes
    // "03/18/2020 12:12:12"; others their own short date with four-digit year
    // and 24-hour or 12-hour time as the locale prefers.
    std::string FormatDate(const DateTime& value) const;
    // Reads this culture's general date text (the time part may be missing);
    // the invariant culture also reads ISO "yyyy-MM-dd[ HH:mm:ss]" and
    // single-digit months, days and hours. The result has kind Unspecified.
    bool TryParseDate(std::string_view text, DateTime& out) const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // Every word starts upper case and continues lower case.
    std::string ToTitle(std::string_view text) const;

    struct Impl;

private:
    explicit Culture(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    std::shared_ptr<const Impl> impl_;
};

}  // namespace engine

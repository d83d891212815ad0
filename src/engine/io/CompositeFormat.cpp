/*
 * Fills numbered placeholders in a pattern with arguments rendered for a culture. FormatAll scans
 * the pattern once and hands each item to FormatOne, which picks a renderer by the argument's
 * type. At each level an empty optional means the item cannot be rendered; it travels up to
 * Format, which then returns the whole pattern unchanged instead of a half-filled text.
 */
#include "engine/io/CompositeFormat.h"

#include <cstdio>
#include <optional>

namespace engine {
namespace {

// .NET-style limits: wider alignments or precisions than these are malformed
// rather than an allocation a stray pattern can blow up.
constexpr int kMaxAlignment = 1'000'000;
constexpr int kMaxPrecision = 99;

struct Specifier {
    char letter = 0;     // 0 when no format was given
    int precision = -1;  // -1 when none was given
};

// Splits a format into its letter and up to two digits: "N2" gives N and 2, an empty one gives the
// defaults, "N100" fails. The letter is not checked here; the renderers reject those they do not
// support.
std::optional<Specifier> ParseSpecifier(std::string_view f) {
    Specifier specifier;
    if (f.empty()) return specifier;
    specifier.letter = f[0];
    f.remove_prefix(1);
    if (f.empty()) return specifier;
    if (f.size() > 2) return std::nullopt;
    int p = 0;
    for (char c : f) {
        if (c < '0' || c > '9') return std::nullopt;
        p = p * 10 + (c - '0');
    }
    if (p > kMaxPrecision) return std::nullopt;
    specifier.precision = p;
    return specifier;
}

std::string Hex(unsigned long long v, bool upper, int minDigits) {
    // Sixteen digits and the terminator are the most a 64-bit value needs, so the buffer has room
    // to spare. Padding is done on the string: 255 with four digits becomes 00FF.
    char buf[32];
    std::snprintf(buf, sizeof buf, upper ? "%llX" : "%llx", v);
    std::string s = buf;
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    return s;
}

// Decimal digits of an integer argument, for D of a big value.
std::optional<std::string> FormatInteger(const Culture& c, const Specifier& specifier, long long v,
                                         std::optional<unsigned long long> big) {
    // When big is present it holds the value and v is ignored. Only values above INT64_MAX come
    // that way.
    switch (specifier.letter) {
        case 0:
        case 'G':
        case 'g':
            return big ? std::to_string(*big) : c.FormatInteger(v, false);
        case 'D':
        case 'd':
            if (big) {
                std::string s = std::to_string(*big);
                if (static_cast<int>(s.size()) < specifier.precision)
                    s.insert(0, static_cast<size_t>(specifier.precision) - s.size(), '0');
                return s;
            }
            return c.FormatInteger(v, false, specifier.precision < 0 ? 0 : specifier.precision);
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            const bool group = specifier.letter == 'N' || specifier.letter == 'n';
            const int decimals = specifier.precision < 0 ? 2 : specifier.precision;
            std::string digits = big ? std::to_string(*big) : std::to_string(v);
            std::string s = c.FormatIntegerText(digits, group);
            // An integer has no fraction, so the decimals are plain zeros, two of them unless a
            // precision says otherwise.
            if (decimals > 0) s += c.DecimalSeparator() + std::string(static_cast<size_t>(decimals), '0');
            return s;
        }
        case 'X':
        case 'x': {
            // A negative that fits 32 bits is shown as a 32-bit two's complement, so -1 gives
            // FFFFFFFF. Anything below INT32_MIN uses all 64 bits.
            unsigned long long u = big ? *big
                                 : (v < 0 && v >= INT32_MIN) ? static_cast<unsigned long long>(static_cast<std::uint32_t>(v))
                                                             : static_cast<unsigned long long>(v);
            return Hex(u, specifier.letter == 'X', specifier.precision < 0 ? 0 : specifier.precision);
        }
        default:
            return std::nullopt;
    }
}

// Formats an integer of any length held as text, with an optional leading minus. Anything but
// digits after the sign fails, as does a sign alone. Hexadecimal is not supported here.
std::optional<std::string> FormatBigDigits(const Culture& c, const Specifier& specifier, const std::string& digits) {
    std::string_view d = digits;
    const bool negative = !d.empty() && d.front() == '-';
    if (negative) d.remove_prefix(1);
    if (d.empty()) return std::nullopt;
    for (char ch : d) {
        if (ch < '0' || ch > '9') return std::nullopt;
    }
    switch (specifier.letter) {
        case 0:
        case 'G':
        case 'g':
        case 'D':
        case 'd': {
            std::string s(d);
            // The sign has been taken off, so precision counts digits only: -42 with D5 becomes
            // the culture's minus sign and 00042.
            if (static_cast<int>(s.size()) < specifier.precision && (specifier.letter == 'D' || specifier.letter == 'd'))
                s.insert(0, static_cast<size_t>(specifier.precision) - s.size(), '0');
            return negative ? c.MinusSign() + s : s;
        }
        case 'N':
        case 'n':
        case 'F':
        case 'f': {
            std::string s = c.FormatIntegerText(digits, specifier.letter == 'N' || specifier.letter == 'n');
            const int decimals = specifier.precision < 0 ? 2 : specifier.precision;
            if (decimals > 0) s += c.DecimalSeparator() + std::string(static_cast<size_t>(decimals), '0');
            return s;
        }
        default:
            return std::nullopt;
    }
}

// generalDigits is used when no format, a bare G or G0 is given. D and X are for integers, so a
// real with either fails.
std::optional<std::string> FormatReal(const Culture& c, const Specifier& specifier, double v, int generalDigits) {
    switch (specifier.letter) {
        case 0:
            return c.FormatGeneral(v, generalDigits);
        case 'G':
        case 'g':
            return c.FormatGeneral(v, specifier.precision <= 0 ? generalDigits : specifier.precision);
        case 'N':
        case 'n':
            return c.FormatNumber(v, specifier.precision < 0 ? 2 : specifier.precision, true);
        case 'F':
        case 'f':
            return c.FormatNumber(v, specifier.precision < 0 ? 2 : specifier.precision, false);
        default:
            return std::nullopt;
    }
}

std::optional<std::string> FormatOne(const Culture& c, const FormatArg& arg, std::string_view format) {
    auto specifier = ParseSpecifier(format);
    const auto& value = arg.value();
    // Texts and booleans ignore the format, as every composite formatter does.
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<bool>(&value)) return std::string(*b ? "True" : "False");
    // Tested only after texts and booleans have returned, so a malformed format fails for numbers
    // alone.
    if (!specifier) return std::nullopt;
    if (auto* i = std::get_if<long long>(&value)) return FormatInteger(c, *specifier, *i, std::nullopt);
    if (auto* u = std::get_if<unsigned long long>(&value)) {
        // Unsigned values that fit a signed one take the ordinary path, so the culture formats
        // them; larger ones travel in big.
        if (*u <= static_cast<unsigned long long>(INT64_MAX))
            return FormatInteger(c, *specifier, static_cast<long long>(*u), std::nullopt);
        return FormatInteger(c, *specifier, 0, *u);
    }
    // The last argument is the default number of general digits; a float asks for fewer because it
    // carries less precision than a double.
    if (auto* d = std::get_if<double>(&value)) return FormatReal(c, *specifier, *d, 15);
    if (auto* f = std::get_if<FormatArg::Float>(&value)) return FormatReal(c, *specifier, f->v, 7);
    if (auto* big = std::get_if<FormatArg::BigDigits>(&value)) return FormatBigDigits(c, *specifier, big->digits);
    return std::nullopt;
}

// Skips UTF-8 continuation bytes, so a two-byte letter counts as one column when padding.
size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (unsigned char ch : s) {
        if ((ch & 0xC0) != 0x80) ++n;
    }
    return n;
}

// Copies plain characters, turns doubled braces into single ones and parses each item as an index,
// an optional alignment after a comma and an optional format after a colon. With "{0,6:F1}", a
// value rendered as 2.5 gets three spaces in front.
std::optional<std::string> FormatAll(const Culture& c, std::string_view p, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(p.size() + 16);
    size_t i = 0;
    while (i < p.size()) {
        const char ch = p[i];
        if (ch == '}') {
            if (i + 1 < p.size() && p[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return std::nullopt;
        }
        if (ch != '{') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 < p.size() && p[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;  // past '{'
        size_t index = 0;
        size_t digits = 0;
        while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
            index = index * 10 + static_cast<size_t>(p[i] - '0');
            // Six digits at most, leading zeros included, so index cannot overflow.
            if (++digits > 6) return std::nullopt;
            ++i;
        }
        if (digits == 0) return std::nullopt;
        while (i < p.size() && p[i] == ' ') ++i;
        long alignment = 0;
        if (i < p.size() && p[i] == ',') {
            ++i;
            while (i < p.size() && p[i] == ' ') ++i;
            bool left = false;
            if (i < p.size() && p[i] == '-') {
                left = true;
                ++i;
            }
            size_t alignDigits = 0;
            while (i < p.size() && p[i] >= '0' && p[i] <= '9') {
                alignment = alignment * 10 + (p[i] - '0');
                // Tested after each digit, so a long run of digits stops before it can overflow
                // the long.
                if (alignment > kMaxAlignment) return std::nullopt;
                ++alignDigits;
                ++i;
            }
            if (alignDigits == 0) return std::nullopt;
            if (left) alignment = -alignment;
            while (i < p.size() && p[i] == ' ') ++i;
        }
        std::string format;
        if (i < p.size() && p[i] == ':') {
            ++i;
            while (i < p.size() && p[i] != '}') {
                // Inside a format a doubled opening brace gives one brace and a single one is an
                // error. The first closing brace ends the item, so it cannot be escaped here.
                if (p[i] == '{') {
                    if (i + 1 < p.size() && p[i + 1] == '{') {
                        format += '{';
                        i += 2;
                        continue;
                    }
                    return std::nullopt;
                }
                format += p[i++];
            }
        }
        if (i >= p.size() || p[i] != '}') return std::nullopt;
        ++i;  // past '}'
        if (index >= args.size()) return std::nullopt;
        auto text = FormatOne(c, args[index], format);
        if (!text) return std::nullopt;
        const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
        const size_t len = CodePoints(*text);
        if (len < width) {
            // A positive alignment pads in front and a negative one behind: 42 in width 5 gets
            // three spaces. Text longer than the width is never cut.
            if (alignment > 0) out.append(width - len, ' ');
            out += *text;
            if (alignment < 0) out.append(width - len, ' ');
        } else {
            out += *text;
        }
    }
    return out;
}

}  // namespace

std::string Format(const Culture& culture, std::string_view pattern, std::vector<FormatArg> args) {
    try {
        if (auto out = FormatAll(culture, pattern, args)) return *out;
    } catch (...) {
        // Formatting is used while reporting errors; it must not raise one itself.
    }
    return std::string(pattern);
}

// Reads the current culture at each call, so a later change affects later calls only.
std::string Format(std::string_view pattern, std::vector<FormatArg> args) {
    return Format(Culture::Current(), pattern, std::move(args));
}

}  // namespace engine

/*
 * Formats and parses numbers, integers and dates by the rules of a locale, and changes letter
 * case, with ICU supplying the locale data. A name is resolved to an ICU locale, from which one
 * Impl is built holding the symbols and date patterns; the Culture methods then read it without
 * changing it. The invariant culture has a single shared Impl, and its dates bypass ICU with fixed
 * code. The process-wide current culture is a pointer guarded by a mutex, which falls back to the
 * invariant one until it is set. Parsers return false on text they cannot read in full and write
 * their output only on success.
 */
#include "engine/io/Culture.h"

#include <unicode/calendar.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// Filled once by MakeImpl and then held through pointers to const, so cultures and threads share
// it without locking. The symbol defaults stay in force when ICU cannot load the locale's symbols.
struct Culture::Impl {
    std::string name;  // "" for invariant
    bool invariant = false;
    icu::Locale locale;
    std::string decimal = ".";
    std::string group = ",";
    std::string minus = "-";
    std::string plus = "+";
    icu::UnicodeString dateTimePattern;  // ICU pattern of the general form
    icu::UnicodeString datePattern;      // the date part alone
};

namespace {

std::string ToUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leaves s as it was when there is no match. An empty prefix counts as no match; otherwise a
// culture with an empty symbol would seem to have it in front of every text.
bool ConsumePrefix(std::string_view& s, std::string_view prefix) {
    if (prefix.empty() || s.substr(0, prefix.size()) != prefix) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// Sign: "-", "+" or the culture's own symbols (some use U+2212 MINUS SIGN).
int ConsumeSign(std::string_view& s, const Culture::Impl& c) {
    // Consumes one sign at most, so in "--5" the second one stays and fails the digit checks of
    // the callers. The result is -1, 1, or 0 when there is no sign.
    if (ConsumePrefix(s, c.minus) || ConsumePrefix(s, "-") || ConsumePrefix(s, "\u2212")) return -1;
    if (ConsumePrefix(s, c.plus) || ConsumePrefix(s, "+")) return 1;
    return 0;
}

bool IsSpaceLikeGroup(const std::string& g) {
    return g == " " || g == "\u00A0" || g == "\u202F";
}

// Group separators accepted when reading: the culture's own, and for cultures
// grouping with a (no-break) space, every kind of space, since players type
// plain ones.
bool ConsumeGroup(std::string_view& s, const Culture::Impl& c) {
    if (ConsumePrefix(s, c.group)) return true;
    if (IsSpaceLikeGroup(c.group))
        return ConsumePrefix(s, " ") || ConsumePrefix(s, "\u00A0") || ConsumePrefix(s, "\u202F");
    return false;
}

std::shared_ptr<Culture::Impl> MakeImpl(const icu::Locale& base, bool invariant) {
    auto impl = std::make_shared<Culture::Impl>();
    impl->invariant = invariant;
    impl->locale = base;
    UErrorCode st = U_ZERO_ERROR;
    // Digits are always ASCII, so every culture's texts read back with one parser.
    impl->locale.setKeywordValue("numbers", "latn", st);
    // ICU calls do nothing when handed a failed status, so the status is reset before each
    // independent step to keep one failure from spoiling the next.
    st = U_ZERO_ERROR;
    // The tag is taken from base, not impl->locale, so the digit keyword set above does not show
    // up in the name.
    if (!invariant) impl->name = base.toLanguageTag<std::string>(st);

    st = U_ZERO_ERROR;
    icu::DecimalFormatSymbols symbols(impl->locale, st);
    if (U_SUCCESS(st)) {
        impl->decimal = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
        impl->group = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
        impl->minus = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
        impl->plus = ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
        // Direction marks some locales put around signs would make stored and
        // typed texts differ; keep only the visible sign.
        for (std::string* sign : {&impl->minus, &impl->plus}) {
            for (std::string_view mark : {"\u200E", "\u200F", "\u061C"}) {
                for (auto p = sign->find(mark); p != std::string::npos; p = sign->find(mark))
                    sign->erase(p, mark.size());
            }
        }
    }

    if (invariant) {
        impl->dateTimePattern = icu::UnicodeString("MM/dd/yyyy HH:mm:ss");
        impl->datePattern = icu::UnicodeString("MM/dd/yyyy");
    } else {
        st = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> gen(
            icu::DateTimePatternGenerator::createInstance(impl->locale, st));
        if (U_SUCCESS(st)) {
            // In an ICU skeleton "j" stands for the locale's preferred hour form, so the result
            // may be a 12-hour pattern with a day-period marker or a 24-hour one. The order and
            // separators of the fields also come from the locale.
            impl->dateTimePattern = gen->getBestPattern(icu::UnicodeString("yyyyMMddjjmmss"), st);
            // A separate status keeps a failure of the date-only pattern from discarding a good
            // date and time pattern.
            UErrorCode st2 = U_ZERO_ERROR;
            impl->datePattern = gen->getBestPattern(icu::UnicodeString("yyyyMMdd"), st2);
            if (U_FAILURE(st2)) impl->datePattern = icu::UnicodeString("yyyy-MM-dd");
        }
        if (U_FAILURE(st) || impl->dateTimePattern.isEmpty())
            impl->dateTimePattern = icu::UnicodeString("yyyy-MM-dd HH:mm:ss");
    }
    return impl;
}

// Built on first use; the language makes the initialisation of a local static happen once even
// when threads race for it.
const std::shared_ptr<const Culture::Impl>& InvariantImpl() {
    static const std::shared_ptr<const Culture::Impl> impl = MakeImpl(icu::Locale::getRoot(), true);
    return impl;
}

// A null impl means that no culture has been set yet. Both fields belong together: impl is read
// and written only with the mutex held.
struct CurrentState {
    std::mutex mutex;
    std::shared_ptr<const Culture::Impl> impl;
};

CurrentState& Current() {
    static CurrentState state;
    return state;
}

// A locale we can trust to have data: its language appears among ICU's
// available locales.
std::optional<icu::Locale> ResolveLocale(std::string_view name) {
    if (name.empty() || name.size() > 64) return std::nullopt;
    std::string tag(name);
    for (char& ch : tag) {
        // Accepts the underscore form too: "en_US" is looked up as "en-US".
        if (ch == '_') ch = '-';
    }
    UErrorCode st = U_ZERO_ERROR;
    icu::Locale loc = icu::Locale::forLanguageTag(tag, st);
    // A tag without a language, such as "und", leaves the language empty and is refused here.
    if (U_FAILURE(st) || loc.isBogus() || std::string_view(loc.getLanguage()).empty()) return std::nullopt;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        // Only the language is compared. ICU parses any well-formed tag and falls back to other
        // data for an unknown language, so parsing alone proves nothing; an unlisted region with a
        // known language is still accepted.
        if (std::string_view(available[i].getLanguage()) == loc.getLanguage()) return loc;
    }
    return std::nullopt;
}

// ICU's Gregorian calendar switches to Julian before 1582; our dates are
// proleptic Gregorian all the way back to year 1, and carry no zone.
std::unique_ptr<icu::SimpleDateFormat> MakeDateFormat(const icu::UnicodeString& pattern,
                                                      const icu::Locale& locale, bool lenient) {
    UErrorCode st = U_ZERO_ERROR;
    auto fmt = std::make_unique<icu::SimpleDateFormat>(pattern, locale, st);
    if (U_FAILURE(st)) return nullptr;
    // The calendar takes over the cloned zone, and the formatter takes over the calendar below.
    // Until then this function owns it, hence the delete on failure. GMT keeps the machine's time
    // zone from shifting the fields.
    auto* cal = new icu::GregorianCalendar(icu::TimeZone::getGMT()->clone(), locale, st);
    if (U_FAILURE(st)) {
        delete cal;
        return nullptr;
    }
    // Moves the Julian switch so far into the past that no date reaches it.
    cal->setGregorianChange(-1e300, st);
    fmt->adoptCalendar(cal);
    // Lenient about the text's shape, never about the calendar: month 18 is an
    // error, not June of the next year.
    fmt->setLenient(lenient);
    // Must follow setLenient, which sets the calendar's leniency along with the text's, and
    // adoptCalendar, since both settings act on the calendar the formatter holds at that moment.
    fmt->setCalendarLenient(false);
    return fmt;
}

// Ticks from the start of year 1 to 1970-01-01, the zero point of ICU's UDate. Added or subtracted
// to convert between the two scales.
constexpr std::int64_t kEpochTicks = 719'162LL * DateTime::kTicksPerDay;

}  // namespace

Culture Culture::Invariant() { return Culture(InvariantImpl()); }

Culture Culture::Current() {
    // The qualifier is needed: inside this class a plain Current would name this very method.
    auto& s = engine::Current();
    std::lock_guard lock(s.mutex);
    return Culture(s.impl ? s.impl : InvariantImpl());
}

bool Culture::SetCurrent(std::string locale) {
    // Resolved before the lock is taken, so the ICU work does not hold up other threads. An
    // unknown name leaves the current culture unchanged.
    auto culture = FromName(locale);
    if (!culture) return false;
    auto& s = engine::Current();
    std::lock_guard lock(s.mutex);
    s.impl = culture->impl_;
    return true;
}

void Culture::SetCurrent(const Culture& culture) {
    auto& s = engine::Current();
    std::lock_guard lock(s.mutex);
    s.impl = culture.impl_;
}

std::optional<Culture> Culture::FromName(std::string_view locale) {
    auto loc = ResolveLocale(locale);
    if (!loc) return std::nullopt;
    // Each call builds a new Impl through ICU; nothing is cached here, so a caller that needs a
    // culture repeatedly should keep the result.
    return Culture(MakeImpl(*loc, false));
}

const std::string& Culture::Name() const { return impl_->name; }
bool Culture::IsInvariant() const { return impl_->invariant; }
const std::string& Culture::DecimalSeparator() const { return impl_->decimal; }
const std::string& Culture::GroupSeparator() const { return impl_->group; }
const std::string& Culture::MinusSign() const { return impl_->minus; }

std::string Culture::FormatNumber(double value, int decimals, bool grouping) const {
    using namespace icu::number;
    if (!std::isfinite(value)) return FormatGeneral(value, 15);
    decimals = std::clamp(decimals, 0, 99);
    UErrorCode st = U_ZERO_ERROR;
    // Half-up rounds ties away from zero, where ICU's default goes to the even digit: 0.125 with 2
    // decimals gives 0.13, not 0.12. ON_ALIGNED groups from 1000 up even in locales that by
    // default leave four-digit numbers ungrouped.
    auto fmt = NumberFormatter::withLocale(impl_->locale)
                   .precision(Precision::fixedFraction(decimals))
                   .roundingMode(UNUM_ROUND_HALFUP)
                   .grouping(grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
    std::string out = ToUtf8(fmt.formatDouble(value, st).toString(st));
    return U_SUCCESS(st) ? out : FormatGeneral(value, 15);
}

std::string Culture::FormatInteger(long long value, bool grouping, int minDigits) const {
    using namespace icu::number;
    UErrorCode st = U_ZERO_ERROR;
    // The minimum counts digits, not the sign: with 5, the value -42 has the digits 00042 after
    // its minus.
    auto fmt = NumberFormatter::withLocale(impl_->locale)
                   .integerWidth(IntegerWidth::zeroFillTo(std::clamp(minDigits, 1, 99)))
                   .grouping(grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
    std::string out = ToUtf8(fmt.formatInt(value, st).toString(st));
    return U_SUCCESS(st) ? out : std::to_string(value);
}

std::string Culture::FormatIntegerText(std::string_view digits, bool grouping) const {
    using namespace icu::number;
    UErrorCode st = U_ZERO_ERROR;
    // ICU takes the number as decimal text here, so values beyond 64 bits keep all their digits.
    // Text it cannot read comes back as given.
    auto fmt = NumberFormatter::withLocale(impl_->locale)
                   .precision(Precision::integer())
                   .grouping(grouping ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
    std::string out = ToUtf8(
        fmt.formatDecimal(icu::StringPiece(digits.data(), static_cast<int32_t>(digits.size())), st).toString(st));
    return U_SUCCESS(st) ? out : std::string(digits);
}

std::string Culture::FormatGeneral(double value, int significantDigits) const {
    if (std::isnan(value)) return "NaN";
    // Spelled out in ASCII letters for every culture, a form TryParseNumber reads back.
    if (std::isinf(value)) return value < 0 ? impl_->minus + "Infinity" : "Infinity";
    significantDigits = std::clamp(significantDigits, 1, 17);
    char buf[64];
    // %G drops trailing zeros and turns to an exponent for large or small values: 1234567 with 3
    // digits gives 1.23E+06. The loop below then swaps in the culture's decimal separator and
    // minus, the exponent's minus included; a plus stays as it is.
    std::snprintf(buf, sizeof buf, "%.*G", significantDigits, value);
    std::string out;
    for (const char* p = buf; *p; ++p) {
        if (*p == '.') out += impl_->decimal;
        else if (*p == '-') out += impl_->minus;
        else out += *p;
    }
    return out;
}

bool Culture::TryParseInteger(std::string_view text, long long& out) const {
    std::string_view s = TrimBlanks(text);
    const int sign = ConsumeSign(s, *impl_);
    if (s.empty()) return false;
    // Group separators are not accepted here, unlike in TryParseNumber: "1,234" fails. A magnitude
    // too big for 64 bits is caught by from_chars below.
    for (char c : s) {
        if (!IsDigit(c)) return false;
    }
    // Parse the magnitude as unsigned so the most negative value still reads.
    unsigned long long mag = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), mag);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    constexpr unsigned long long kMaxPos = 9'223'372'036'854'775'807ULL;
    if (sign < 0) {
        if (mag > kMaxPos + 1) return false;
        // The magnitude 9223372036854775808 does not fit a long long, so it cannot be cast and
        // negated; the minimum is given directly.
        out = mag == kMaxPos + 1 ? std::numeric_limits<long long>::min() : -static_cast<long long>(mag);
    } else {
        if (mag > kMaxPos) return false;
        out = static_cast<long long>(mag);
    }
    return true;
}

bool Culture::TryParseNumber(std::string_view text, double& out) const {
    std::string_view s = TrimBlanks(text);
    const int sign = ConsumeSign(s, *impl_);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    };
    if (equalsNoCase(s, "NaN")) {
        out = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (equalsNoCase(s, "Infinity") || s == "\u221E") {
        // The sign was consumed before the word was compared, so "-Infinity" arrives here as
        // "Infinity" with sign -1.
        out = sign < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    // The sign stays out of this string and is applied to the final value. With a culture using
    // '.' for groups and ',' for decimals, "1.234,5" becomes "1234.5".
    std::string normal;  // ASCII form for from_chars
    bool digits = false;
    while (!s.empty()) {
        if (IsDigit(s.front())) {
            normal += s.front();
            s.remove_prefix(1);
            digits = true;
        } else if (digits && ConsumeGroup(s, *impl_)) {
            // group separators are allowed between integer digits only
            if (s.empty() || !IsDigit(s.front())) return false;
        } else {
            break;
        }
    }
    if (ConsumePrefix(s, impl_->decimal)) {
        normal += '.';
        while (!s.empty() && IsDigit(s.front())) {
            normal += s.front();
            s.remove_prefix(1);
            digits = true;
        }
    }
    // At least one digit is needed on either side of the separator, so with '.' as decimal ".5"
    // and "5." pass this check and "." alone does not.
    if (!digits) return false;
    if (!s.empty() && (s.front() == 'e' || s.front() == 'E')) {
        s.remove_prefix(1);
        normal += 'e';
        const int expSign = ConsumeSign(s, *impl_);
        // A plus is consumed but not copied, as from_chars takes no plus sign at the start of a
        // number and the exponent reads the same without it.
        if (expSign < 0) normal += '-';
        bool expDigits = false;
        while (!s.empty() && IsDigit(s.front())) {
            normal += s.front();
            s.remove_prefix(1);
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (!s.empty()) return false;
    double v = 0;
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    if (end != normal.data() + normal.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Overflow reads as infinity, underflow as zero, as the platform's parser does.
        v = normal.find("e-") != std::string::npos ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        return false;
    }
    out = sign < 0 ? -v : v;
    return true;
}

std::string Culture::FormatDate(const DateTime& value) const {
    if (impl_->invariant) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", value.Month(), value.Day(), value.Year(),
                      value.Hour(), value.Minute(), value.Second());
        return buf;
    }
    auto fmt = MakeDateFormat(impl_->dateTimePattern, impl_->locale, false);
    // Ends after one step, since the invariant branch above uses no formatter.
    if (!fmt) return Invariant().FormatDate(value);
    // UDate counts milliseconds from 1970 and 10,000 ticks make one: a day after the epoch is
    // 86,400,000. Dates before 1970 come out negative.
    const double ms = static_cast<double>((value.Ticks() - value.SubSecondTicks() - kEpochTicks) / 10'000);
    icu::UnicodeString out;
    fmt->format(ms, out);
    return ToUtf8(out);
}

namespace {

// Reads an unsigned decimal of 1..maxDigits digits.
bool ReadNumber(std::string_view& s, int maxDigits, int& out) {
    int n = 0;
    int value = 0;
    // Stops at maxDigits and leaves further digits in s for the caller to reject. With at most 4
    // digits in the calls here, value cannot overflow.
    while (n < maxDigits && !s.empty() && IsDigit(s.front())) {
        value = value * 10 + (s.front() - '0');
        s.remove_prefix(1);
        ++n;
    }
    out = value;
    return n > 0;
}

// The invariant reading: M/d/yyyy or yyyy-MM-dd (or yyyy/MM/dd), then
// optionally a blank or 'T' and H:mm[:ss[.fffffff]] with an optional AM/PM,
// then an optional 'Z'.
bool ParseInvariantDate(std::string_view s, DateTime& out) {
    int year = 0, month = 0, day = 0;
    std::string_view probe = s;
    int first = 0;
    if (!ReadNumber(probe, 4, first)) return false;
    // The number of digits in the first field decides the order: four mean year first, fewer mean
    // month first.
    const size_t firstLen = s.size() - probe.size();
    if (probe.empty()) return false;
    const char sep = probe.front();
    if (sep != '/' && sep != '-' && sep != '.') return false;
    s = probe.substr(1);
    int second = 0, third = 0;
    // The second separator must equal the first, so "2024-01/02" fails.
    if (!ReadNumber(s, 4, second) || s.empty() || s.front() != sep) return false;
    s.remove_prefix(1);
    if (firstLen == 4) {
        year = first;
        month = second;
        if (!ReadNumber(s, 2, third)) return false;
        day = third;
    } else {
        // Month-first dates take '/' or '.', so "12/31/2024" reads and "12-31-2024" does not.
        if (sep == '-') return false;
        month = first;
        day = second;
        std::string_view before = s;
        // The year must have exactly four digits here; "1/2/24" is refused rather than given a
        // century.
        if (!ReadNumber(s, 4, third) || before.size() - s.size() != 4) return false;
        year = third;
    }
    int hour = 0, minute = 0, sec = 0;
    long long frac = 0;
    if (!s.empty() && (s.front() == ' ' || s.front() == 'T')) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        if (!s.empty() && s.front() == 'T') s.remove_prefix(1);
        if (!ReadNumber(s, 2, hour) || s.empty() || s.front() != ':') return false;
        s.remove_prefix(1);
        if (!ReadNumber(s, 2, minute)) return false;
        if (!s.empty() && s.front() == ':') {
            s.remove_prefix(1);
            if (!ReadNumber(s, 2, sec)) return false;
            if (!s.empty() && s.front() == '.') {
                s.remove_prefix(1);
                int n = 0;
                while (!s.empty() && IsDigit(s.front())) {
                    // Seven digits reach the resolution of one tick; further digits are consumed
                    // but cut off, not rounded.
                    if (n < 7) frac = frac * 10 + (s.front() - '0');
                    ++n;
                    s.remove_prefix(1);
                }
                if (n == 0) return false;
                // Scales short fractions up to ticks: ".5" gives 5 with n = 1, and six more steps
                // make 5,000,000, half a second.
                for (; n < 7; ++n) frac *= 10;
            }
        }
        std::string_view rest = TrimBlanks(s);
        if (rest == "AM" || rest == "am" || rest == "PM" || rest == "pm") {
            if (hour < 1 || hour > 12) return false;
            const bool pm = rest[0] == 'P' || rest[0] == 'p';
            // The remainder turns 12 into 0 before the afternoon is added: 12 AM is 0, 12 PM is 12
            // and 3 PM is 15.
            hour = hour % 12 + (pm ? 12 : 0);
            s = {};
        }
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    if (s == "Z") {
        kind = DateTimeKind::Utc;
        s = {};
    }
    // Whatever no step above has consumed makes the whole text invalid.
    if (!s.empty()) return false;
    // The fields were only read as digits so far; a combination that Make refuses fails the parse.
    auto d = DateTime::Make(year, month, day, hour, minute, sec, kind);
    if (!d) return false;
    out = d->AddTicks(frac);
    return true;
}

}  // namespace

bool Culture::TryParseDate(std::string_view text, DateTime& out) const {
    std::string_view s = TrimBlanks(text);
    if (s.empty() || s.size() > 128) return false;
    if (impl_->invariant) return ParseInvariantDate(s, out);
    const icu::UnicodeString u = FromUtf8(s);
    // The fuller pattern goes first; a text without a time fails it and is tried as a date alone,
    // which gives midnight.
    for (const icu::UnicodeString* pattern : {&impl_->dateTimePattern, &impl_->datePattern}) {
        auto fmt = MakeDateFormat(*pattern, impl_->locale, true);
        if (!fmt) continue;
        icu::ParsePosition pos(0);
        const UDate ms = fmt->parse(u, pos);
        // ICU may stop early and still succeed, so the text must be used up to its end for the
        // pattern to count.
        if (pos.getErrorIndex() >= 0 || pos.getIndex() != u.length()) continue;
        // Milliseconds are negative before 1970, and floor moves those to the earlier second too:
        // -1500 ms becomes -2 s.
        const double seconds = std::floor(ms / 1000.0);
        constexpr double kMaxSeconds = static_cast<double>(DateTime::kMaxTicks / DateTime::kTicksPerSecond);
        const double sinceStart = seconds + static_cast<double>(kEpochTicks / DateTime::kTicksPerSecond);
        // Written as a negated test so that NaN is refused too. The range is checked before the
        // cast, as converting an out-of-range double to an integer is undefined.
        if (!(sinceStart >= 0 && sinceStart <= kMaxSeconds)) continue;
        out = DateTime::FromTicks(static_cast<std::int64_t>(sinceStart) * DateTime::kTicksPerSecond);
        return true;
    }
    return false;
}

std::string Culture::ToUpper(std::string_view text) const {
    icu::UnicodeString u = FromUtf8(text);
    // Casing follows the locale and can change the length: Turkish turns "i" into a dotted
    // capital, and a German sharp s becomes "SS". The invariant culture uses the root locale's
    // language-neutral rules.
    return ToUtf8(u.toUpper(impl_->locale));
}

std::string Culture::ToLower(std::string_view text) const {
    icu::UnicodeString u = FromUtf8(text);
    return ToUtf8(u.toLower(impl_->locale));
}

std::string Culture::ToTitle(std::string_view text) const {
    icu::UnicodeString u = FromUtf8(text);
    // With a null iterator ICU finds the word starts itself. The rest of each word is lowered:
    // "hELLO wORLD" becomes "Hello World".
    return ToUtf8(u.toTitle(nullptr, impl_->locale));
}

}  // namespace engine

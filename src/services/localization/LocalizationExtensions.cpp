/*
 * Builds short duration texts such as "2d 3h" from unit formats kept per language.
 * GetLocalizedTime finds the current language's formats, has SetTimeFormat read and store them on
 * first use, then fills up to `size` slots with units. The formats and the output buffer are
 * function statics that all calls share.
 */
#include "services/localization/LocalizationExtensions.h"

#include "engine/core/EngineLog.h"
#include "engine/io/CompositeFormat.h"
#include "services/localization/LocalizationSystem.h"

namespace services {

namespace {
constexpr std::size_t kUnits = 4;

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(';', from);
        // For the last part `at` is npos, and npos - from still exceeds what is left, so substr
        // takes the rest. Empty text gives one empty part, not none.
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return parts;
}

std::string& Builder() {
    static std::string builder;
    return builder;
}
}  // namespace

std::map<framework::Language, std::vector<std::string>>& LocalizationExtensions::timeFormat() {
    static std::map<framework::Language, std::vector<std::string>> formats;
    return formats;
}

std::string& LocalizationExtensions::localizationText() {
    static std::string text;
    return text;
}

void LocalizationExtensions::ResetForTests() {
    timeFormat().clear();
    localizationText().clear();
}

void LocalizationExtensions::SetTimeFormat(LocalizationSystem& ls) {
    // A missing key comes back as "time_format" itself, which splits into one part and so takes
    // the fallback below.
    localizationText() = ls.Localize(kTimeFormatKey, LocalizationSystem::TextCase::AsIs);
    std::vector<std::string> parts = Split(localizationText());
    const framework::Language language = ls.CurrentLanguageValue();
    if (parts.size() < kUnits) {
        const std::string name(framework::EnumExtensions::Name(language).value_or("?"));
        engine::LogWarning("Localisation: \"" + std::string(kTimeFormatKey) + "\" of " + name +
                           " does not hold four unit formats; durations use the English ones");
        parts.clear();
        if (auto* c = ls.config())
            if (const auto* english = c->Table(framework::Language::English))
                if (auto it = english->find(kTimeFormatKey); it != english->end()) parts = Split(it->second);
        // Guarantees at least four parts, which GetLocalizedTime needs because it indexes formats
        // 0 to 3 unchecked.
        if (parts.size() < kUnits) parts = Split(kBuiltInTimeFormat);
    }
    // Fallback formats are stored as well, so the warning is not repeated on the next lookup.
    timeFormat()[language] = std::move(parts);
}

std::string LocalizationExtensions::GetLocalizedTime(LocalizationSystem& ls, int size, int days, int hours,
                                                     int minutes, int seconds) {
    auto found = timeFormat().find(ls.CurrentLanguageValue());
    if (found == timeFormat().end()) {
        SetTimeFormat(ls);
        found = timeFormat().find(ls.CurrentLanguageValue());
    }
    const std::vector<std::string>& formats = found->second;
    std::string& out = Builder();
    out.clear();
    const int values[kUnits] = {days, hours, minutes, seconds};
    std::size_t p = 0;
    bool started = false;
    for (int slot = 0; slot < size; ++slot) {
        const bool last = slot == size - 1;
        for (; p < kUnits; ++p) {
            // With size 2 and 0 days, 3 hours, 0 minutes, 20 seconds, the first slot skips days
            // and writes 3h; the last slot takes the zero minutes: "3h 0m". With size 3 the middle
            // slot skips the minutes instead, giving "3h 20s". `started` keeps an all-zero
            // duration empty.
            if (values[p] >= 1 || (last && started)) {
                out += engine::Format(formats[p], {engine::FormatArg(values[p])});
                out += ' ';
                started = true;
                // The break skips the loop's own increment; without this the next slot would write
                // the same unit again.
                ++p;
                break;
            }
        }
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n' || out.back() == '\t')) out.pop_back();
    return out;
}

}  // namespace services

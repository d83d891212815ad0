#include "services/localization/LocalizationSystem.h"

#include <cctype>

#include "engine/core/EngineLog.h"
#include "engine/io/Culture.h"
#include "engine/io/DeviceLocale.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/systems/Condition.h"
#include "services/localization/LanguageVariable.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizationSystem);

namespace {
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    if (text.find(what) == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + what.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

// Each word's first letter upper case and the rest lower case, except words
// already written wholly in capitals ("PLAY", "OK").
std::string TitleCase(const std::string& text, const engine::Culture& culture) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string_view word = std::string_view(text).substr(i, end - i);
        const bool capitals = !word.empty() && culture.ToUpper(word) == word && culture.ToLower(word) != word;
        out += capitals ? std::string(word) : culture.ToTitle(word);
        if (end < text.size()) out += ' ';
        i = end + 1;
    }
    return out;
}
}  // namespace

void LocalizationSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_firstGame", firstGame);
    v.Field("CurrentLanguage", CurrentLanguage);
}

void LocalizationSystem::Initialize() {
    Base::Initialize();
    SetInitialLanguage();
    framework::ActionExtensions::Fire(onSystemInitialized);
}

void LocalizationSystem::SetInitialLanguage() {
    if (firstGame && firstGame->IsValid()) StoreLanguage(GetSystemLanguage(DeviceLanguageCode()));
}

LocalizationSystem::Language LocalizationSystem::GetSystemLanguage(std::string_view code) {
    if (auto* c = config())
        for (const auto& pair : c->supportedLanguages)
            for (const std::string& listed : pair.codes)
                if (listed == code) return pair.language;
    return Language::English;
}

std::string LocalizationSystem::LanguageNameKey(Language language) {
    std::string key;
    for (char c : framework::EnumExtensions::Name(language).value_or(""))
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::string LocalizationSystem::DeviceLanguageCode() {
    return engine::DeviceLocale::TwoLetterLanguage(engine::DeviceLocale::FromEnvironment());
}

LocalizationSystem::Language LocalizationSystem::CurrentLanguageValue() const {
    return CurrentLanguage ? CurrentLanguage->Value() : Language::English;
}

void LocalizationSystem::StoreLanguage(Language language) {
    if (CurrentLanguage) CurrentLanguage->SetValue(language);
}

void LocalizationSystem::SetCurrentLanguage(Language language) { StoreLanguage(language); }

const framework::ZamrockGameConfig_Localization::Texts* LocalizationSystem::CheckedTable() {
    auto* c = config();
    if (!c) return nullptr;
    if (const auto* table = c->Table(CurrentLanguageValue())) return table;
    // The stored language lost its table: choose again as on a first game.
    Language chosen = GetSystemLanguage(DeviceLanguageCode());
    if (!c->Table(chosen)) chosen = Language::English;
    const auto* table = c->Table(chosen);
    if (!table) {
        if (!reportedNoTable_)
            engine::LogError("Localisation '" + Name() + "': no table for the current language and none for English; "
                             "keys are shown as they are");
        reportedNoTable_ = true;
        return nullptr;
    }
    StoreLanguage(chosen);
    return table;
}

std::string LocalizationSystem::Localize(std::string_view key, TextCase textCase) {
    const auto* table = CheckedTable();
    if (key.empty() || !table) return std::string(key);
    auto it = table->find(key);
    if (it == table->end()) return std::string(key);
    std::string text = it->second;
    ReplaceAll(text, "#COMMA#", ",");
    ReplaceAll(text, "\\n", "\n");
    return ApplyCase(std::move(text), textCase);
}

std::string LocalizationSystem::LocalizeFormatted(std::string_view key, TextCase textCase,
                                                  std::vector<engine::FormatArg> args) {
    return engine::Format(Localize(key, textCase), std::move(args));
}

std::string LocalizationSystem::GetFont(std::string_view defaultFont) {
    if (!CheckedTable()) return {};
    auto* c = config();
    if (!c->fonts) return {};
    auto entry = c->fonts->find(defaultFont);
    if (entry == c->fonts->end()) return {};
    auto font = entry->second.find(CurrentLanguageValue());
    return font == entry->second.end() ? std::string() : font->second;
}

std::string LocalizationSystem::ApplyCase(std::string text, TextCase textCase) {
    if (textCase == TextCase::AsIs || text.empty()) return text;
    const engine::Culture culture = engine::Culture::Current();
    switch (textCase) {
        case TextCase::UPPERCASE: return culture.ToUpper(text);
        case TextCase::lowercase: return culture.ToLower(text);
        case TextCase::Capitalized: return framework::StringExtensions::FirstLetterToUpperCase(text, culture);
        case TextCase::TitleCase: return TitleCase(text, culture);
        case TextCase::AsIs: break;
    }
    return text;
}

}  // namespace services

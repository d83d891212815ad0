/*
 * Turns keys into display text from one in-memory table. OnLoaded fills the table from the JSON
 * that Fields reads; Localize looks up a key, replaces the two escapes and applies the text case,
 * and LocalizeFormatted then puts arguments into the result.
 */
#include "services/localization/LocalizationSystem.h"

#include "engine/core/EngineLog.h"
#include "engine/io/Culture.h"
#include "framework/extensions/StringExtensions.h"
#include "framework/runtime/ActionExtensions.h"

namespace services {

VIALMIX_REGISTER_TYPE(LocalizationSystem);

namespace {
// One pass from left to right; inserted text is not searched again. `what` must not be empty, or
// the search would never advance. In "a#COMMA#b" the match at 1 appends "a" and ",", then the copy
// goes on from 8 with "b".
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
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
}  // namespace

void LocalizationSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_texts", texts_);
}

void LocalizationSystem::OnLoaded() {
    Super::OnLoaded();
    if (!texts_.is_object()) {
        engine::LogError("Localisation \"" + Name() + "\": _texts is not an object of key to text; no texts loaded");
        return;
    }
    for (const auto& [key, text] : texts_.items()) {
        // Entries are written over the table without clearing it, so other keys already set stay.
        if (text.is_string()) table_[key] = text.get<std::string>();
        else engine::LogError("Localisation \"" + Name() + "\": the text of \"" + key + "\" is not a string; the key shows as itself");
    }
}

std::string LocalizationSystem::Localize(std::string_view key, TextCase textCase) const {
    auto it = table_.find(key);
    // Returns before ApplyCase, so an unknown key shows exactly as written even for UPPERCASE.
    if (key.empty() || it == table_.end()) return std::string(key);
    std::string text = it->second;
    ReplaceAll(text, "#COMMA#", ",");
    ReplaceAll(text, "\\n", "\n");
    return ApplyCase(std::move(text), textCase);
}

std::string LocalizationSystem::LocalizeFormatted(std::string_view key, TextCase textCase,
                                                  std::vector<engine::FormatArg> args) const {
    // The case is applied before the arguments go in, so they keep their own: "Hi {0}" in
    // UPPERCASE with "Ann" gives "HI Ann".
    return engine::Format(Localize(key, textCase), std::move(args));
}

// Empty means no substitute, and LocalizedTextBase::CheckFont then uses the default font.
std::string LocalizationSystem::GetFont(std::string_view) const { return {}; }

std::string LocalizationSystem::ApplyCase(std::string text, TextCase textCase) {
    const engine::Culture& culture = engine::Culture::Current();
    switch (textCase) {
        case TextCase::UPPERCASE: return culture.ToUpper(text);
        case TextCase::lowercase: return culture.ToLower(text);
        case TextCase::Capitalized:
            return text.empty() ? text : framework::StringExtensions::FirstLetterToUpperCase(text, culture);
        case TextCase::TitleCase: return culture.ToTitle(text);
        case TextCase::AsIs: break;
    }
    return text;
}

}  // namespace services

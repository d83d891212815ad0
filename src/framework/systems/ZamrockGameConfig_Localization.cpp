#include "framework/systems/ZamrockGameConfig_Localization.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "framework/extensions/EnumExtensions.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_Localization);

namespace {
std::optional<Language> LanguageNamed(const std::string& owner, const nlohmann::ordered_json& name) {
    if (name.is_string())
        if (auto language = EnumExtensions::FromName<Language>(name.get<std::string>())) return language;
    engine::LogError("Localisation configuration '" + owner + "': " + name.dump() + " is not a language; skipped");
    return std::nullopt;
}
}  // namespace

void ZamrockGameConfig_Localization::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("supportedLanguages", supportedData_);
    v.Field("languageData", languageNames_);
    v.Field("fonts", fontsData_);
}

void ZamrockGameConfig_Localization::OnLoaded() {
    supportedLanguages.clear();
    if (supportedData_.is_array()) {
        for (const auto& pair : supportedData_) {
            if (!pair.is_object() || !pair.contains("language") || !pair.contains("codes") || !pair["codes"].is_array()) {
                engine::LogError("Localisation configuration '" + Name() + "': supported language " + pair.dump() +
                                 " is not {\"language\": name, \"codes\": [...]}; skipped");
                continue;
            }
            auto language = LanguageNamed(Name(), pair["language"]);
            if (!language) continue;
            SupportedLanguage entry{*language, {}};
            for (const auto& code : pair["codes"])
                if (code.is_string()) entry.codes.push_back(code.get<std::string>());
            supportedLanguages.push_back(std::move(entry));
        }
    }
    tableNames_.clear();
    if (languageNames_.is_object())
        for (const auto& [name, table] : languageNames_.items())
            if (auto language = LanguageNamed(Name(), name); language && table.is_string())
                tableNames_[*language] = table.get<std::string>();
    resolved_ = false;
    fonts.reset();
    if (fontsData_.is_object()) {
        fonts.emplace();
        for (const auto& [font, byLanguage] : fontsData_.items()) {
            auto& entry = (*fonts)[font];
            if (!byLanguage.is_object()) continue;
            for (const auto& [name, substitute] : byLanguage.items())
                if (auto language = LanguageNamed(Name(), name); language && substitute.is_string())
                    entry[*language] = substitute.get<std::string>();
        }
    }
}

void ZamrockGameConfig_Localization::ResolveTables() {
    if (resolved_) return;
    resolved_ = true;
    for (const auto& [language, name] : tableNames_) {
        if (tables_.count(language)) continue;
        const auto* table = engine::Engine::Current().Assets().Find<LanguageTable>(name);
        if (!table) {
            engine::LogError("Localisation configuration '" + Name() + "': no language table '" + name + "' for " +
                             std::string(*EnumExtensions::Name(language)) + "; that language is left out");
            continue;
        }
        tables_[language] = table->texts();
    }
}

const std::map<Language, ZamrockGameConfig_Localization::Texts>& ZamrockGameConfig_Localization::languageData() {
    ResolveTables();
    return tables_;
}

const ZamrockGameConfig_Localization::Texts* ZamrockGameConfig_Localization::Table(Language language) {
    const auto& all = languageData();
    auto it = all.find(language);
    return it == all.end() ? nullptr : &it->second;
}

void ZamrockGameConfig_Localization::SetTable(Language language, Texts texts) {
    ResolveTables();
    tables_[language] = std::move(texts);
}

void ZamrockGameConfig_Localization::RemoveTable(Language language) {
    ResolveTables();
    tables_.erase(language);
}

std::vector<std::string> ZamrockGameConfig_Localization::SupportedLanguageNames() const {
    std::vector<std::string> out;
    for (const SupportedLanguage& s : supportedLanguages)
        if (auto name = EnumExtensions::Name(s.language)) out.emplace_back(*name);
    return out;
}

}  // namespace framework

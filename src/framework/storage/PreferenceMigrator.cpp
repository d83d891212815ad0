/*
 * Turns the configured language names into key prefixes and asks the preference store whether
 * legacy keys exist, plain or prefixed.
 */
#include "framework/storage/PreferenceMigrator.h"

#include "engine/io/PreferenceStore.h"

namespace framework {

std::vector<std::pair<Language, std::string>> PreferenceMigrator::Languages() const {
    std::vector<std::pair<Language, std::string>> out;
    ZamrockGameConfig_Localization* config = localizationSystem ? localizationSystem->config() : nullptr;
    // Without a service or configuration the list is empty, so ShouldMigrateLangSpecific() is
    // false for every key.
    if (!config) return out;
    for (const std::string& name : config->SupportedLanguageNames())
        for (const auto& [language, known] : engine::kSystemLanguageNames)
            if (known == name) {
                out.emplace_back(language, name);
                break;
            }
    return out;
}

bool PreferenceMigrator::ShouldMigrate(std::string_view key) const { return engine::PreferenceStore::Instance().Has(key); }

bool PreferenceMigrator::ShouldMigrateLangSpecific(std::string_view key) const {
    auto& store = engine::PreferenceStore::Instance();
    // One hit is enough: for the key "Level", an entry "FrenchLevel" alone gives true if French is
    // supported.
    for (const auto& [language, prefix] : Languages())
        if (store.Has(prefix + std::string(key))) return true;
    return false;
}

}  // namespace framework

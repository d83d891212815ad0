/*
 * Supplies the neutral defaults of legacy reading: both checks refuse and the readers ignore their
 * key. The variables' Migrate() methods ask a check first and call SetValue only when it passes,
 * so with this base they keep their current value.
 */
#include "framework/variables/ReactiveVariableMigrator.h"

namespace framework {

// This refusal keeps the neutral results below from being stored: were it true,
// IntVariable::Migrate() would overwrite its value with 0. A subclass that overrides a check
// therefore needs the matching readers too.
bool ReactiveVariableMigrator::ShouldMigrate(std::string_view) const { return false; }
// The per-language dictionaries ask this first, and only when LangSpecific() is set; either check
// passing is enough.
bool ReactiveVariableMigrator::ShouldMigrateLangSpecific(std::string_view) const { return false; }
bool ReactiveVariableMigrator::MigrateBool(std::string_view) { return false; }
int ReactiveVariableMigrator::MigrateInt(std::string_view) { return 0; }
float ReactiveVariableMigrator::MigrateFloat(std::string_view) { return 0.f; }
Language ReactiveVariableMigrator::MigrateSystemLanguage(std::string_view) { return Language::Unknown; }
std::string ReactiveVariableMigrator::MigrateString(std::string_view) { return {}; }
engine::DateTime ReactiveVariableMigrator::MigrateDateTime(std::string_view) { return engine::DateTime::MinValue(); }
std::vector<int> ReactiveVariableMigrator::MigrateIntArray(std::string_view) { return {}; }
std::vector<std::string> ReactiveVariableMigrator::MigrateStringArray(std::string_view) { return {}; }
OrderedDictionary<int, int> ReactiveVariableMigrator::MigrateDictionaryIntInt(std::string_view) { return {}; }
OrderedDictionary<Language, int> ReactiveVariableMigrator::MigrateDictionaryLangInt(std::string_view) { return {}; }
OrderedDictionary<Language, bool> ReactiveVariableMigrator::MigrateDictionaryLangBool(std::string_view) { return {}; }
OrderedDictionary<Language, std::string> ReactiveVariableMigrator::MigrateDictionaryLangString(std::string_view) {
    return {};
}
OrderedDictionary<Language, std::vector<int>> ReactiveVariableMigrator::MigrateDictionaryLangIntArray(
    std::string_view) {
    return {};
}
OrderedDictionary<Language, std::vector<std::string>> ReactiveVariableMigrator::MigrateDictionaryLangStringArray(
    std::string_view) {
    return {};
}

}  // namespace framework

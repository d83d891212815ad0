#pragma once
// Reads each legacy entry as its kind, then deletes it, so a migration runs
// once. Missing entries read as 0, 0, "" (or each supported language -> 0 /
// ""). A date that does not read gives the current local time and keeps its
// entry. The language entry is read before it is deleted.

#include "framework/storage/PreferenceMigrator.h"

namespace framework {

class ReactiveVariableMigrator_PlayerPrefs : public PreferenceMigrator {
    VIALMIX_TYPE(ReactiveVariableMigrator_PlayerPrefs, PreferenceMigrator)
public:
    ReactiveVariableMigrator_PlayerPrefs() = default;

    bool MigrateBool(std::string_view key) override;
    int MigrateInt(std::string_view key) override;
    float MigrateFloat(std::string_view key) override;
    // Unknown for a name that names no language.
    Language MigrateSystemLanguage(std::string_view key) override;
    std::string MigrateString(std::string_view key) override;
    engine::DateTime MigrateDateTime(std::string_view key) override;
    // An entry that is not a JSON object of integer to integer gives an empty
    // dictionary (and is deleted all the same).
    OrderedDictionary<int, int> MigrateDictionaryIntInt(std::string_view key) override;
    OrderedDictionary<Language, int> MigrateDictionaryLangInt(std::string_view key) override;
    OrderedDictionary<Language, std::string> MigrateDictionaryLangString(std::string_view key) override;
};

}  // namespace framework

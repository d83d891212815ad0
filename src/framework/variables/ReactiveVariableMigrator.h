#pragma once
// Reader of the preference entries older builds kept under their own keys
// (some once per language, prefixed with the language's name). A persistent
// variable points at one migrator and names its legacy key; its Migrate()
// calls the operation of its kind.
//
// This base finds no legacy entry and gives the empty results: false, 0, 0,
// Unknown, "", the minimum date, empty arrays and empty dictionaries; it reads
// and deletes nothing. The kinds that read the preference store (with the
// supported-language list) live with the storage service and override.

#include "engine/core/Asset.h"
#include "engine/io/DateTime.h"
#include "framework/extensions/OrderedDictionary.h"
#include "framework/variables/SystemLanguageNames.h"

#include <string>
#include <string_view>
#include <vector>

namespace framework {

class ReactiveVariableMigrator : public engine::Asset {
    VIALMIX_TYPE(ReactiveVariableMigrator, engine::Asset)
public:
    // The legacy key exists.
    virtual bool ShouldMigrate(std::string_view key) const;
    // Some supported language's name followed by `key` exists.
    virtual bool ShouldMigrateLangSpecific(std::string_view key) const;

    virtual bool MigrateBool(std::string_view key);
    virtual int MigrateInt(std::string_view key);
    virtual float MigrateFloat(std::string_view key);
    virtual Language MigrateSystemLanguage(std::string_view key);
    virtual std::string MigrateString(std::string_view key);
    virtual engine::DateTime MigrateDateTime(std::string_view key);
    virtual std::vector<int> MigrateIntArray(std::string_view key);
    virtual std::vector<std::string> MigrateStringArray(std::string_view key);
    virtual OrderedDictionary<int, int> MigrateDictionaryIntInt(std::string_view key);
    virtual OrderedDictionary<Language, int> MigrateDictionaryLangInt(std::string_view key);
    virtual OrderedDictionary<Language, bool> MigrateDictionaryLangBool(std::string_view key);
    virtual OrderedDictionary<Language, std::string> MigrateDictionaryLangString(std::string_view key);
    virtual OrderedDictionary<Language, std::vector<int>> MigrateDictionaryLangIntArray(std::string_view key);
    virtual OrderedDictionary<Language, std::vector<std::string>> MigrateDictionaryLangStringArray(
        std::string_view key);
};

}  // namespace framework

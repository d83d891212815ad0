#pragma once
// Drops legacy entries whose older form cannot be read back: each gives its
// empty result (false, an empty array, each supported language -> false or
// an empty list) and its entries are deleted.

#include "framework/storage/PreferenceMigrator.h"

namespace framework {

class ReactiveVariableMigrator_PlayerPrefsX : public PreferenceMigrator {
    VIALMIX_TYPE(ReactiveVariableMigrator_PlayerPrefsX, PreferenceMigrator)
public:
    ReactiveVariableMigrator_PlayerPrefsX() = default;

    bool MigrateBool(std::string_view key) override;
    std::vector<int> MigrateIntArray(std::string_view key) override;
    std::vector<std::string> MigrateStringArray(std::string_view key) override;
    OrderedDictionary<Language, bool> MigrateDictionaryLangBool(std::string_view key) override;
    OrderedDictionary<Language, std::vector<int>> MigrateDictionaryLangIntArray(std::string_view key) override;
    OrderedDictionary<Language, std::vector<std::string>> MigrateDictionaryLangStringArray(std::string_view key) override;

private:
    template <class V>
    OrderedDictionary<Language, V> DropPerLanguage(std::string_view key, V empty);
};

}  // namespace framework

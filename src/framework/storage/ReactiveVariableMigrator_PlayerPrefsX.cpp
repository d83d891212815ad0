/*
 * Discards legacy entries without reading them: each method deletes what is stored under its key
 * and returns an empty value. The per-language methods share DropPerLanguage(), which takes its
 * key prefixes from Languages().
 */
#include "framework/storage/ReactiveVariableMigrator_PlayerPrefsX.h"

#include "engine/io/PreferenceStore.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ReactiveVariableMigrator_PlayerPrefsX);

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }
}  // namespace

// Gives every supported language a copy of empty, so callers get a filled dictionary they can look
// languages up in. With French and German configured, the key "Seen" deletes "FrenchSeen" and
// "GermanSeen". Entries of languages outside the configuration are not touched.
template <class V>
OrderedDictionary<Language, V> ReactiveVariableMigrator_PlayerPrefsX::DropPerLanguage(std::string_view key, V empty) {
    OrderedDictionary<Language, V> out;
    for (const auto& [language, prefix] : Languages()) {
        out.Set(language, empty);
        Store().Delete(prefix + std::string(key));
    }
    return out;
}

bool ReactiveVariableMigrator_PlayerPrefsX::MigrateBool(std::string_view key) {
    Store().Delete(key);
    return false;
}

std::vector<int> ReactiveVariableMigrator_PlayerPrefsX::MigrateIntArray(std::string_view key) {
    Store().Delete(key);
    return {};
}

std::vector<std::string> ReactiveVariableMigrator_PlayerPrefsX::MigrateStringArray(std::string_view key) {
    Store().Delete(key);
    return {};
}

OrderedDictionary<Language, bool> ReactiveVariableMigrator_PlayerPrefsX::MigrateDictionaryLangBool(std::string_view key) {
    return DropPerLanguage<bool>(key, false);
}

OrderedDictionary<Language, std::vector<int>> ReactiveVariableMigrator_PlayerPrefsX::MigrateDictionaryLangIntArray(
    std::string_view key) {
    // The type has to be spelled out, because V cannot be deduced from a bare {}.
    return DropPerLanguage<std::vector<int>>(key, {});
}

OrderedDictionary<Language, std::vector<std::string>>
ReactiveVariableMigrator_PlayerPrefsX::MigrateDictionaryLangStringArray(std::string_view key) {
    return DropPerLanguage<std::vector<std::string>>(key, {});
}

}  // namespace framework

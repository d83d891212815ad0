/*
 * Converts legacy preference entries into typed values. Apart from a date that fails to parse, an
 * entry is consumed by the call that reads it, so a second call for the same key gets the default.
 * The per-language methods build their keys from the prefixes that Languages() supplies. No method
 * flushes the store; that is left to the code that saves the results.
 */
#include "framework/storage/ReactiveVariableMigrator_PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "engine/io/Culture.h"
#include "engine/io/PreferenceStore.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ReactiveVariableMigrator_PlayerPrefs);

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Instance(); }

// Accepts a text only when all of it is a 32-bit integer, and leaves out untouched otherwise. "12"
// gives 12; "12a" fails because only 2 of its 3 characters are used; "3000000000" fits a long long
// but fails the range check; "abc" makes stoll throw, which the catch turns into false.
bool ParseInt(const std::string& text, int& out) {
    try {
        std::size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    } catch (...) {
        return false;
    }
}
}  // namespace

bool ReactiveVariableMigrator_PlayerPrefs::MigrateBool(std::string_view key) {
    // Every nonzero number counts as true, so 2 and -1 do as well as 1.
    const bool value = Store().GetInt(key, 0) != 0;
    Store().Delete(key);
    return value;
}

int ReactiveVariableMigrator_PlayerPrefs::MigrateInt(std::string_view key) {
    const int value = Store().GetInt(key, 0);
    Store().Delete(key);
    return value;
}

float ReactiveVariableMigrator_PlayerPrefs::MigrateFloat(std::string_view key) {
    const float value = Store().GetFloat(key, 0.f);
    Store().Delete(key);
    return value;
}

Language ReactiveVariableMigrator_PlayerPrefs::MigrateSystemLanguage(std::string_view key) {
    const std::string name = Store().GetString(key);
    Store().Delete(key);
    // The comparison is exact, including upper and lower case.
    for (const auto& [language, known] : engine::kSystemLanguageNames)
        if (known == name) return language;
    return Language::Unknown;
}

std::string ReactiveVariableMigrator_PlayerPrefs::MigrateString(std::string_view key) {
    std::string value = Store().GetString(key);
    Store().Delete(key);
    return value;
}

engine::DateTime ReactiveVariableMigrator_PlayerPrefs::MigrateDateTime(std::string_view key) {
    engine::DateTime value;
    // The text is parsed in the current culture, so whether and how it reads can depend on the
    // device's settings.
    if (!engine::Culture::Current().TryParseDate(Store().GetString(key), value)) return engine::DateTime::Now();
    Store().Delete(key);
    return value;
}

OrderedDictionary<int, int> ReactiveVariableMigrator_PlayerPrefs::MigrateDictionaryIntInt(std::string_view key) {
    OrderedDictionary<int, int> out;
    // With exceptions switched off, broken or empty text gives a discarded document instead of a
    // throw.
    const nlohmann::json doc = nlohmann::json::parse(Store().GetString(key), nullptr, false);
    Store().Delete(key);
    if (doc.is_discarded() || !doc.is_object()) return out;
    for (const auto& [name, value] : doc.items()) {
        int k = 0;
        // One bad pair rejects the whole dictionary: {"1":5,"x":2} gives an empty result, not 1 ->
        // 5.
        if (!ParseInt(name, k) || !value.is_number_integer()) return {};
        out.Set(k, value.get<int>());
    }
    return out;
}

OrderedDictionary<Language, int> ReactiveVariableMigrator_PlayerPrefs::MigrateDictionaryLangInt(std::string_view key) {
    OrderedDictionary<Language, int> out;
    for (const auto& [language, prefix] : Languages()) {
        // The prefix comes first: "French" and the key "Level" make "FrenchLevel".
        const std::string full = prefix + std::string(key);
        out.Set(language, Store().GetInt(full, 0));
        Store().Delete(full);
    }
    return out;
}

OrderedDictionary<Language, std::string> ReactiveVariableMigrator_PlayerPrefs::MigrateDictionaryLangString(
    std::string_view key) {
    OrderedDictionary<Language, std::string> out;
    // If no language is configured, the loop does not run and the prefixed entries stay in the
    // store.
    for (const auto& [language, prefix] : Languages()) {
        const std::string full = prefix + std::string(key);
        out.Set(language, Store().GetString(full));
        Store().Delete(full);
    }
    return out;
}

}  // namespace framework

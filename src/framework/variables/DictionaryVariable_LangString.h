#pragma once
// A persistent text per language; a missing language reads as "".
// See DictionaryVariable_Generic.h for the common contract.

#include "framework/variables/DictionaryVariable_Generic.h"

namespace framework {

class DictionaryVariable_LangString : public DictionaryVariable_Generic<Language, std::string> {
    using Base = DictionaryVariable_Generic<Language, std::string>;
    VIALMIX_TYPE(DictionaryVariable_LangString, Base)
public:
    DictionaryVariable_LangString() = default;
    std::string Get(Language language) const { return GetEntry(language, std::string()); }
    void Set(Language language, std::string value) { SetEntry(language, std::move(value)); }
    void Migrate() override {
        if (ShouldMigrateLanguages()) SetValue(Migrator()->MigrateDictionaryLangString(MigrationKey()));
    }
};

}  // namespace framework

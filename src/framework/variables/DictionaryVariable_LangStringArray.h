#pragma once
// A persistent list of texts per language, saved as ";"-joined entries.
// See DictionaryVariable_Generic.h for the common contract.

#include "framework/variables/DictionaryVariable_Generic.h"

namespace framework {

class DictionaryVariable_LangStringArray : public DictionaryVariable_GenericCollection<Language, std::string> {
    using Base = DictionaryVariable_GenericCollection<Language, std::string>;
    VIALMIX_TYPE(DictionaryVariable_LangStringArray, Base)
public:
    DictionaryVariable_LangStringArray() = default;
    std::vector<std::string> Get(Language language) const { return GetEntry(language, {}); }
    void Set(Language language, std::vector<std::string> value) { SetEntry(language, std::move(value)); }
    void Migrate() override {
        if (ShouldMigrateLanguages()) SetValue(Migrator()->MigrateDictionaryLangStringArray(MigrationKey()));
    }
};

}  // namespace framework

#pragma once
// A persistent list of integers per language, saved as ";"-joined entries.
// See DictionaryVariable_Generic.h for the common contract.

#include "framework/variables/DictionaryVariable_Generic.h"

namespace framework {

class DictionaryVariable_LangIntArray : public DictionaryVariable_GenericCollection<Language, int> {
    using Base = DictionaryVariable_GenericCollection<Language, int>;
    VIALMIX_TYPE(DictionaryVariable_LangIntArray, Base)
public:
    DictionaryVariable_LangIntArray() = default;
    // A missing language reads as a new empty list, not stored.
    std::vector<int> Get(Language language) const { return GetEntry(language, {}); }
    void Set(Language language, std::vector<int> value) { SetEntry(language, std::move(value)); }
    void Migrate() override {
        if (ShouldMigrateLanguages()) SetValue(Migrator()->MigrateDictionaryLangIntArray(MigrationKey()));
    }
};

}  // namespace framework

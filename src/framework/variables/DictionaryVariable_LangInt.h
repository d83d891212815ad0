#pragma once
// A persistent integer per language; a missing language reads as 0.
// See DictionaryVariable_Generic.h for the common contract.

#include "framework/variables/DictionaryVariable_Generic.h"

namespace framework {

class DictionaryVariable_LangInt : public DictionaryVariable_Generic<Language, int> {
    using Base = DictionaryVariable_Generic<Language, int>;
    VIALMIX_TYPE(DictionaryVariable_LangInt, Base)
public:
    DictionaryVariable_LangInt() = default;
    int Get(Language language) const { return GetEntry(language, 0); }
    void Set(Language language, int value) { SetEntry(language, value); }
    void Migrate() override {
        if (ShouldMigrateLanguages()) SetValue(Migrator()->MigrateDictionaryLangInt(MigrationKey()));
    }
};

}  // namespace framework

#pragma once
// A persistent truth value per language; a missing language reads as false.
// See DictionaryVariable_Generic.h for the common contract.

#include "framework/variables/DictionaryVariable_Generic.h"

namespace framework {

class DictionaryVariable_LangBool : public DictionaryVariable_Generic<Language, bool> {
    using Base = DictionaryVariable_Generic<Language, bool>;
    VIALMIX_TYPE(DictionaryVariable_LangBool, Base)
public:
    DictionaryVariable_LangBool() = default;
    bool Get(Language language) const { return GetEntry(language, false); }
    void Set(Language language, bool value) { SetEntry(language, value); }
    void Migrate() override {
        if (ShouldMigrateLanguages()) SetValue(Migrator()->MigrateDictionaryLangBool(MigrationKey()));
    }
};

}  // namespace framework

#pragma once
// The persisted current language. Stored as the language's value name, so a
// save of the older text variable under the same key reads unchanged. With a
// migrator whose legacy key is to be migrated, Migrate() takes the migrator's
// reading of that key.

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "services/localization/CustomSerializer_SystemLanguage.h"

namespace services {

class LanguageVariable
    : public framework::ReactiveVariable_CustomSerialized<framework::Language, CustomSerializer_SystemLanguage> {
    using Base = framework::ReactiveVariable_CustomSerialized<framework::Language, CustomSerializer_SystemLanguage>;
    VIALMIX_TYPE(LanguageVariable, Base)
public:
    LanguageVariable() = default;

    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey()))
            SetValue(Migrator()->MigrateSystemLanguage(MigrationKey()));
    }
};

}  // namespace services

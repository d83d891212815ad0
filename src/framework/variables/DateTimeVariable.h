#pragma once
// A persistent date and time, stored in the invariant general form
// ("03/18/2020 12:12:12"); an empty stored text reads as the minimum date.

#include "engine/io/PreferenceStore.h"
#include "framework/variables/CustomSerializer_DateTime.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

namespace framework {

class DateTimeVariable : public ReactiveVariable_CustomSerialized<engine::DateTime, CustomSerializer_DateTime> {
    using Base = ReactiveVariable_CustomSerialized<engine::DateTime, CustomSerializer_DateTime>;
    VIALMIX_TYPE(DateTimeVariable, Base)
public:
    DateTimeVariable() = default;

    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey()))
            SetValue(Migrator()->MigrateDateTime(MigrationKey()));
    }

    // Developer aid: writes 18 March 2020 12:12:12 as the current culture's
    // general text, as a legacy text entry under the migration key.
    void Test(engine::PreferenceStore& store = engine::PreferenceStore::Instance()) const;
};

}  // namespace framework

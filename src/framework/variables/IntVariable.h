#pragma once
// A persistent 32-bit integer, stored as decimal text.

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "framework/variables/CustomSerializer_Int.h"

namespace framework {

class IntVariable : public ReactiveVariable_CustomSerialized<int, CustomSerializer_Int> {
    using Base = ReactiveVariable_CustomSerialized<int, CustomSerializer_Int>;
    VIALMIX_TYPE(IntVariable, Base)
public:
    IntVariable() = default;

    // With a migrator whose legacy key exists: the value becomes the
    // migrator's reading of it; otherwise nothing changes.
    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey())) SetValue(Migrator()->MigrateInt(MigrationKey()));
    }
};

}  // namespace framework

#pragma once
// A persistent integer in its guarded form (stored exactly as a plain integer); the base of the economy's resources.

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "framework/variables/CustomSerializer_GuardedInt.h"

namespace framework {

class Guarded_IntVariable : public ReactiveVariable_CustomSerialized<int, CustomSerializer_GuardedInt> {
    using Base = ReactiveVariable_CustomSerialized<int, CustomSerializer_GuardedInt>;
    VIALMIX_TYPE(Guarded_IntVariable, Base)
public:
    Guarded_IntVariable() = default;

    // With a migrator whose legacy key exists: the value becomes the
    // migrator's reading of it; otherwise nothing changes.
    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey())) SetValue(Migrator()->MigrateInt(MigrationKey()));
    }
};

}  // namespace framework

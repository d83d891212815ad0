#pragma once
// A persistent truth value, stored as "True" / "False".

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "framework/variables/CustomSerializer_Bool.h"

namespace framework {

class BoolVariable : public ReactiveVariable_CustomSerialized<bool, CustomSerializer_Bool> {
    using Base = ReactiveVariable_CustomSerialized<bool, CustomSerializer_Bool>;
    VIALMIX_TYPE(BoolVariable, Base)
public:
    BoolVariable() = default;

    // With a migrator whose legacy key exists: the value becomes the
    // migrator's reading of it; otherwise nothing changes.
    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey())) SetValue(Migrator()->MigrateBool(MigrationKey()));
    }
};

}  // namespace framework

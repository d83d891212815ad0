#pragma once
// A persistent text. The text kind is a reference kind: an empty or missing
// stored text leaves Serialized() missing (not empty) and the value "".
// Taking a source (UpdateForType) is an ordinary set.

#include "framework/variables/CustomSerializer_String.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

namespace framework {

class StringVariable : public ReactiveVariable_CustomSerialized<std::string, CustomSerializer_String> {
    using Base = ReactiveVariable_CustomSerialized<std::string, CustomSerializer_String>;
    VIALMIX_TYPE(StringVariable, Base)
public:
    StringVariable() = default;

    void UpdateForType(const std::string& source) override { SetValue(source); }

    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey())) SetValue(Migrator()->MigrateString(MigrationKey()));
    }
};

}  // namespace framework

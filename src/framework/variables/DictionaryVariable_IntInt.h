#pragma once
// A persistent table of 32-bit integer to 32-bit integer, saved as a JSON object with decimal member names.
// See DictionaryVariable_Generic.h for the common contract.

#include "framework/variables/DictionaryVariable_Generic.h"

namespace framework {

class DictionaryVariable_IntInt : public DictionaryVariable_Generic<int, int> {
    using Base = DictionaryVariable_Generic<int, int>;
    VIALMIX_TYPE(DictionaryVariable_IntInt, Base)
public:
    DictionaryVariable_IntInt() = default;
    // Only the plain legacy key counts.
    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey()))
            SetValue(Migrator()->MigrateDictionaryIntInt(MigrationKey()));
    }
};

}  // namespace framework

/*
 * Keeps an integer list on the shared persistent base: changes hand SetValue a whole new array,
 * while lookups scan the held one in place.
 */
#pragma once
// A persistent array of 32-bit integers, stored as "1,2,3,". Add sets a new
// array (dirty, notification queued).

#include "framework/variables/CustomSerializer_IntArray.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

#include <algorithm>

namespace framework {

class IntArrayVariable : public ReactiveVariable_CustomSerialized<std::vector<int>, CustomSerializer_IntArray> {
    using Base = ReactiveVariable_CustomSerialized<std::vector<int>, CustomSerializer_IntArray>;
    VIALMIX_TYPE(IntArrayVariable, Base)
public:
    IntArrayVariable() = default;

    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey()))
            SetValue(Migrator()->MigrateIntArray(MigrationKey()));
    }

    void Add(int element) {
        // Edits a copy, so the held array changes only through SetValue; duplicates stay: {1,2}
        // plus 2 gives {1,2,2}.
        std::vector<int> next = Value();
        next.push_back(element);
        SetValue(std::move(next));
    }
    bool Contains(int element) const {
        // A reference avoids the copy Value() makes; an empty array gives false.
        const auto& items = StoredValue();
        return std::find(items.begin(), items.end(), element) != items.end();
    }
};

}  // namespace framework

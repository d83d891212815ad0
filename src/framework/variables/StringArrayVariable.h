#pragma once
// A persistent array of texts, stored with "," after every element ("," inside
// an element written as "###").
//
// Add and Clear set a new array (dirty, notification queued). Remove changes
// the held array and calls the listeners at once (ForceSerialize). Texts
// compare exactly.

#include "framework/variables/CustomSerializer_StringArray.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

#include <algorithm>

namespace framework {

class StringArrayVariable
    : public ReactiveVariable_CustomSerialized<std::vector<std::string>, CustomSerializer_StringArray> {
    using Base = ReactiveVariable_CustomSerialized<std::vector<std::string>, CustomSerializer_StringArray>;
    VIALMIX_TYPE(StringArrayVariable, Base)
public:
    StringArrayVariable() = default;

    void Migrate() override {
        if (Migrator() && Migrator()->ShouldMigrate(MigrationKey()))
            SetValue(Migrator()->MigrateStringArray(MigrationKey()));
    }

    void Add(std::string val) {
        std::vector<std::string> next = Value();
        next.push_back(std::move(val));
        SetValue(std::move(next));
    }
    void Clear() { SetValue({}); }
    // Drops every element equal to `val`, keeping the others in order.
    void Remove(const std::string& val) {
        auto& items = StoredValue();
        items.erase(std::remove(items.begin(), items.end(), val), items.end());
        ForceSerialize();
    }
    bool Contains(const std::string& val) const {
        const auto& items = StoredValue();
        return std::find(items.begin(), items.end(), val) != items.end();
    }
};

}  // namespace framework

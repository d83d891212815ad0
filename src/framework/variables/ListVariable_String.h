#pragma once
// A persistent list of texts, stored with "," after every element (not
// escaped).
//
// Add, Remove (the first equal element; nothing when absent) and RemoveAt
// change the held list, mark dirty and call the change listeners at once on
// the caller's thread; the display callback is not called and nothing goes
// through the dispatcher. SetDefaultValue leaves a fresh list equal to the
// default, never sharing it.

#include "framework/variables/CustomSerializer_ListString.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace framework {

class ListVariable_String
    : public ReactiveVariable_CustomSerialized<std::vector<std::string>, CustomSerializer_ListString> {
    using Base = ReactiveVariable_CustomSerialized<std::vector<std::string>, CustomSerializer_ListString>;
    VIALMIX_TYPE(ListVariable_String, Base)
public:
    ListVariable_String() = default;

    void Add(std::string value) {
        StoredValue().push_back(std::move(value));
        Changed();
    }
    void Remove(const std::string& value) {
        auto& items = StoredValue();
        auto it = std::find(items.begin(), items.end(), value);
        if (it != items.end()) items.erase(it);
        Changed();
    }
    // Appends and marks dirty without calling the listeners: the next save
    // writes it, views hear of it from whatever notifies next.
    void AddWithoutNotify(std::string value) {
        StoredValue().push_back(std::move(value));
        SetIsDirty(true);
    }
    // Throws std::out_of_range for a position outside the list.
    void RemoveAt(std::size_t index) {
        auto& items = StoredValue();
        if (index >= items.size()) throw std::out_of_range("ListVariable_String::RemoveAt: index out of range");
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        Changed();
    }

    // Whether the held list has `value`, without copying the list as Value() does.
    bool Contains(std::string_view value) const {
        const auto& items = StoredValue();
        return std::find(items.begin(), items.end(), value) != items.end();
    }

    void SetDefaultValue() override {
        Base::SetDefaultValue();
        SetValue(DefaultValue());
        Serialize();
        Deserialize();
    }

private:
    void Changed() {
        SetIsDirty(true);
        NotifyValueChangedOnly();
    }
};

}  // namespace framework

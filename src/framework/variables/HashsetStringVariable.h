#pragma once
// A persistent set of texts, stored as a JSON array. Add changes the held set
// and calls the listeners at once (ForceSerialize).

#include "framework/variables/CustomSerializer_JSON_Full.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"

#include <memory>
#include <set>
#include <string>

namespace framework {

using StringSet = std::set<std::string>;

class HashsetStringVariable
    : public ReactiveVariable_CustomSerialized<std::shared_ptr<StringSet>, CustomSerializer_JSON_Full<StringSet>> {
    using Base = ReactiveVariable_CustomSerialized<std::shared_ptr<StringSet>, CustomSerializer_JSON_Full<StringSet>>;
    VIALMIX_TYPE(HashsetStringVariable, Base)
public:
    HashsetStringVariable() = default;

    // A variable holding no set gets one first.
    void Add(std::string element) {
        if (!StoredValue()) StoredValue() = std::make_shared<StringSet>();
        StoredValue()->insert(std::move(element));
        ForceSerialize();
    }
    bool Contains(const std::string& element) const { return StoredValue() && StoredValue()->contains(element); }
};

}  // namespace framework

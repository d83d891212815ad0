#pragma once
// Bases of the persistent dictionaries (insertion-ordered): plain values saved
// as one JSON object, and lists saved as ";"-joined entries.
//
// Contract of both:
// - Value() is the held dictionary (never missing: an empty one at first).
// - UpdateValue() sets the dictionary it already holds again, so a change made
//   in place (through Edit()) is marked dirty and notified.
// - SetDefaultValue() clears the held dictionary, copies the default's pairs
//   into it in order, then takes, writes and reads back the default: clean,
//   the text equal to the default's text.
// The per-language kinds add Get(language) (a missing entry reads as the
// kind's "missing" value and stores nothing) and Set(language, value) (stores,
// then ForceSerialize: dirty and listeners called at once).

#include "framework/variables/CustomSerializer_Dictionary.h"
#include "framework/variables/CustomSerializer_DictionaryCollection.h"
#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "framework/variables/SystemLanguageNames.h"

#include <vector>

namespace framework {

template <class K, class V, class S>
class DictionaryVariable_Base : public ReactiveVariable_CustomSerialized<OrderedDictionary<K, V>, S> {
    using Base = ReactiveVariable_CustomSerialized<OrderedDictionary<K, V>, S>;
    VIALMIX_TYPE(DictionaryVariable_Base, Base)
public:
    using Dictionary = OrderedDictionary<K, V>;

    void UpdateValue() { this->SetValue(this->StoredValue()); }

    // The held dictionary for changes in place; follow with UpdateValue(),
    // ForceSerialize() or SetDirty().
    Dictionary& Edit() { return this->StoredValue(); }

    void SetDefaultValue() override {
        Dictionary& held = this->StoredValue();
        held.Clear();
        for (const auto& [key, value] : this->DefaultValue()) held.Set(key, value);
        Base::SetDefaultValue();
    }

protected:
    DictionaryVariable_Base() = default;

    // The per-language indexer.
    V GetEntry(const K& key, const V& missing) const {
        const V* found = this->StoredValue().Find(key);
        return found ? *found : missing;
    }
    void SetEntry(const K& key, V value) {
        this->StoredValue().Set(key, std::move(value));
        this->ForceSerialize();
    }

    // Per-language legacy keys: the prefixed keys count when langSpecific is set.
    bool ShouldMigrateLanguages() const {
        auto* migrator = this->Migrator();
        if (!migrator) return false;
        return (this->LangSpecific() && migrator->ShouldMigrateLangSpecific(this->MigrationKey())) ||
               migrator->ShouldMigrate(this->MigrationKey());
    }
};

template <class K, class V>
using DictionaryVariable_Generic = DictionaryVariable_Base<K, V, CustomSerializer_Dictionary<K, V>>;

template <class K, class E>
using DictionaryVariable_GenericCollection =
    DictionaryVariable_Base<K, std::vector<E>, CustomSerializer_DictionaryCollection<K, E>>;

}  // namespace framework

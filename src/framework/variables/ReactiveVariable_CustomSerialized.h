#pragma once
// The persistent reactive variable: one value of type T, its stored text made
// and read by a serialiser U (a CustomSerializer<T> kind), a save key, a dirty
// flag and change callbacks that always go through the dispatcher.
//
// Contract:
// - SetValue(v) stores v, marks dirty and queues one notification (change
//   callbacks, then OnDisplayValueChanged) to Dispatcher::RunOnMain. There is
//   no equality test: every set notifies, also for the value already held.
//   Listeners never run inside the setter; each runs at the next drain and
//   reads Value() itself. A set before any dispatcher exists is delivered
//   at the first drain of the first one.
// - Serialize(): the last text becomes the serialiser's text of Value() (read
//   through the overridable getter); clears the dirty flag.
// - Deserialize(): an empty or missing last text first becomes the kind's
//   empty-text default (value kinds: the text of their zero value; reference
//   kinds: missing); then Value is set from the serialiser's reading of it
//   (the ordinary setter: a notification is queued); then the flag clears.
//   A serialiser error (dates, colours, records) reaches the caller.
// - UpdateForType(source) takes the source into the variable: value kinds and
//   exactly vector<int> / vector<string> through SetValue; other reference
//   kinds copy the content into the held object without replacing it, not
//   dirty, nothing called (a record variable holding no record gets a fresh
//   copy). A missing record source is ignored, and so is everything on the
//   asset named "PlayerData_DailyChallenge_Progress".
// - SetDefaultValue(): UpdateForType(default), Serialize(), Deserialize():
//   ends clean with the default's text and a notification queued.
//
// Asset data (listed once in Fields): "key", "_fileId" ("main"),
// "_defaultValue", "_value" (the starting value), "_migrator",
// "_migrationKey", "_langSpecific".

#include "framework/variables/SerializedVariable.h"
#include "framework/variables/VariableTraits.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace framework {

inline constexpr std::string_view kDailyChallengeProgressAsset = "PlayerData_DailyChallenge_Progress";

template <class T, class U>
class ReactiveVariable_CustomSerialized : public SerializedVariable, public IValueChangerOf<T> {
    VIALMIX_TYPE(ReactiveVariable_CustomSerialized, SerializedVariable)
public:
    using ValueType = T;
    using Serializer = U;

    std::string DisplayValue() const override { return variable_traits::DisplayText(Value(), GetSerializer()); }

    T Value() const override { return data_.value; }
    void SetValue(T value) override {
        data_.value = std::move(value);
        SetIsDirty(true);
        QueueNotification();
    }

    void Serialize() override {
        SetSerializedText(GetSerializer().Serialize(Value()));
        SetIsDirty(false);
    }

    void Deserialize() override {
        if (!Serialized() || Serialized()->empty()) SetSerializedText(variable_traits::EmptyText<T>(GetSerializer()));
        SetValue(GetSerializer().Deserialize(Serialized()));
        SetIsDirty(false);
    }

    void SetDefaultValue() override {
        UpdateForType(data_.defaultValue);
        Serialize();
        Deserialize();
    }

    virtual void UpdateForType(const T& source) {
        if (Name() == kDailyChallengeProgressAsset) return;
        if constexpr (variable_traits::IsSharedPtr<T>::value) {
            if (!source) return;
            using Record = typename T::element_type;
            if (data_.value) *data_.value = Record(*source);
            else data_.value = std::make_shared<Record>(*source);
        } else if constexpr (variable_traits::kIsValueKind<T> || std::is_same_v<T, std::vector<int>> ||
                             std::is_same_v<T, std::vector<std::string>>) {
            SetValue(source);
        } else {
            data_.value = source;
        }
    }

    // The serialiser's text of the default value.
    std::string GetSerializedDefaultValue() const { return GetSerializer().Serialize(data_.defaultValue); }

    // The serialiser, made on first use and kept.
    const U& GetSerializer() const {
        if (!data_.serializer) data_.serializer = std::make_unique<U>();
        return *data_.serializer;
    }

    const T& DefaultValue() const { return data_.defaultValue; }
    // Asset data, also settable by scene builders and tests.
    void SetDefault(T value) { data_.defaultValue = std::move(value); }

    void Fields(engine::FieldVisitor& v) override {
        Super::Fields(v);
        variable_traits::ValueField(v, "_defaultValue", data_.defaultValue, GetSerializer());
        variable_traits::ValueField(v, "_value", data_.value, GetSerializer());
    }

protected:
    ReactiveVariable_CustomSerialized() = default;

    // The held value itself, for kinds that change it in place; the caller
    // marks and notifies as the kind's contract says.
    T& StoredValue() { return data_.value; }
    const T& StoredValue() const { return data_.value; }

private:
    struct Data {
        T defaultValue{};
        T value{};
        mutable std::unique_ptr<U> serializer;
    } data_;
};

}  // namespace framework

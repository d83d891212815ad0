#pragma once
// Compile-time facts about a variable's value type: whether it is a value kind
// (copied whole on every take) or a reference kind (a text, list, set,
// dictionary or record held as one object), its empty-text default, its
// display text, and how asset data writes it.

#include "engine/core/Color.h"
#include "engine/io/Culture.h"
#include "engine/io/DateTime.h"
#include "engine/core/EngineLog.h"
#include "engine/core/FieldVisitor.h"
#include "framework/extensions/BigInteger.h"
#include "framework/extensions/EnumExtensions.h"
#include "framework/variables/CustomSerializer.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace framework::variable_traits {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Value kinds: numbers, booleans, enumerations, big integers, dates, colours.
template <class T>
inline constexpr bool kIsValueKind = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                     std::is_same_v<T, BigInteger> || std::is_same_v<T, engine::DateTime> ||
                                     std::is_same_v<T, engine::Color>;

// The text a missing or empty stored text stands for: the serialiser's own
// text of the type's zero value for value kinds (so the kind's reader always
// accepts it), none for reference kinds. The zero colour is transparent black,
// written with its alpha so it reads back as itself.
template <class T, class U>
StoredText EmptyText(const U& serializer) {
    if constexpr (std::is_same_v<T, engine::Color>) {
        return std::string("#00000000");
    } else if constexpr (kIsValueKind<T>) {
        return serializer.Serialize(T{});
    } else {
        return std::nullopt;
    }
}

// The current culture's text of a value; reference kinds other than text show
// their stored text ("" for no record).
template <class T, class U>
std::string DisplayText(const T& value, const U& serializer) {
    const engine::Culture culture = engine::Culture::Current();
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return culture.FormatInteger(static_cast<long long>(value), false);
    } else if constexpr (std::is_same_v<T, float>) {
        return culture.FormatGeneral(value, 7);
    } else if constexpr (std::is_floating_point_v<T>) {
        return culture.FormatGeneral(value, 15);
    } else if constexpr (std::is_same_v<T, BigInteger>) {
        return culture.FormatIntegerText(value.ToString(), false);
    } else if constexpr (std::is_same_v<T, engine::DateTime>) {
        return culture.FormatDate(value);
    } else if constexpr (NamedEnum<T>) {
        if (auto name = EnumExtensions::Name(value)) return std::string(*name);
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsSharedPtr<T>::value) {
        return value ? serializer.Serialize(value) : std::string();
    } else {
        return serializer.Serialize(value);
    }
}

template <class T>
concept VisitorNative = requires(engine::FieldVisitor& v, T& t) { v.Field(std::string_view{}, t); };

// Lists a value field. Types the visitor has no field for travel as JSON: a
// JSON string is the stored text form ("#FF0000", "03/18/2020 12:12:12",
// "English_[1,2]"), any other JSON value (a record's object, a dictionary's
// object, a number) is read as the stored text of its compact form. A value
// the serialiser rejects is reported to the visitor and the field keeps what it held.
template <class T, class U>
void ValueField(engine::FieldVisitor& v, std::string_view name, T& value, const U& serializer) {
    if constexpr (VisitorNative<T>) {
        v.Field(name, value);
    } else {
        using Json = nlohmann::ordered_json;
        const std::string text = serializer.Serialize(value);
        Json current = Json::parse(text, nullptr, false);
        if (current.is_discarded() || !(current.is_object() || current.is_array())) current = text;
        const Json before = current;
        v.Field(name, current);
        if (current == before) return;
        try {
            value = serializer.Deserialize(current.is_string() ? current.get<std::string>() : current.dump());
        } catch (const std::exception& e) {
            v.Invalid(name, e.what());
        }
    }
}

}  // namespace framework::variable_traits

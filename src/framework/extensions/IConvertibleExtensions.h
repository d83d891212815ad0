#pragma once
// General value conversion between numbers, booleans, texts and named
// enumerations, in the current culture (texts are read and written the way
// the player's device shows numbers). To<T> fails with an exception; the other
// forms turn a failure into a default, a flag or a given value.
//
// Rules: numbers convert to numbers, an integer target rounding halves to the
// even neighbour and refusing values outside its range (std::overflow_error);
// a number converts to a bool as "not zero"; a text parses as the target
// number or bool ("True"/"False", any case) or names an enumeration member,
// and anything else it holds is std::invalid_argument; numbers and bools
// convert to text in the current culture. A pair of types outside these rules
// does not compile.

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/io/CompositeFormat.h"
#include "engine/io/Culture.h"
#include "framework/extensions/EnumExtensions.h"
#include "framework/extensions/StringExtensions.h"

namespace framework {

class IConvertibleExtensions {
public:
    template <class T, class From>
    static T To(const From& obj) {
        using engine::Culture;
        if constexpr (std::is_same_v<T, From>) {
            return obj;
        } else if constexpr (std::is_same_v<T, std::string> && std::is_convertible_v<const From&, std::string_view>) {
            return std::string(std::string_view(obj));
        } else if constexpr (std::is_same_v<T, std::string>) {
            static_assert(std::is_arithmetic_v<From>, "no conversion of this type to text");
            return engine::Format(Culture::Current(), "{0}", {engine::FormatArg(obj)});
        } else if constexpr (std::is_convertible_v<const From&, std::string_view>) {
            return FromText<T>(std::string_view(obj));
        } else if constexpr (std::is_same_v<T, bool>) {
            static_assert(std::is_arithmetic_v<From>, "no conversion of this type to bool");
            return obj != From{};
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(std::is_arithmetic_v<From>, "no conversion of this type to a number");
            return ToInteger<T>(static_cast<long double>(obj));
        } else {
            static_assert(std::is_floating_point_v<T> && std::is_arithmetic_v<From>, "no such conversion");
            return static_cast<T>(obj);
        }
    }

    // The conversion, or T's default value when it fails.
    template <class T, class From>
    static T ToOrDefault(const From& obj) {
        return ToOrNull<T>(obj).value_or(T{});
    }
    // True and the conversion in `newObj`; false and T's default when it fails.
    template <class T, class From>
    static bool ToOrDefault(const From& obj, T& newObj) {
        return ToOrOther(obj, newObj, T{});
    }
    // The conversion, or nullopt when it fails.
    template <class T, class From>
    static std::optional<T> ToOrNull(const From& obj) {
        try {
            return To<T>(obj);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    template <class T, class From>
    static bool ToOrNull(const From& obj, std::optional<T>& newObj) {
        newObj = ToOrNull<T>(obj);
        return newObj.has_value();
    }
    // True and the conversion in `newObj`; false and `other` when it fails.
    template <class T, class From>
    static bool ToOrOther(const From& obj, T& newObj, const T& other) {
        std::optional<T> converted = ToOrNull<T>(obj);
        newObj = converted.value_or(other);
        return converted.has_value();
    }

private:
    template <class T>
    static T ToInteger(long double value) {
        const long double rounded = std::nearbyint(value);
        if (!(rounded >= static_cast<long double>(std::numeric_limits<T>::min()) &&
              rounded <= static_cast<long double>(std::numeric_limits<T>::max())))
            throw std::overflow_error("Value was either too large or too small for the target type.");
        return static_cast<T>(rounded);
    }

    template <class T>
    static T FromText(std::string_view text) {
        const engine::Culture culture = engine::Culture::Current();
        std::optional<T> value;
        if constexpr (std::is_same_v<T, bool>) value = StringExtensions::TryBoolParse(text);
        else if constexpr (std::is_integral_v<T>) {
            if (auto v = StringExtensions::TryLongParse(text, culture)) value = ToInteger<T>(static_cast<long double>(*v));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (auto v = StringExtensions::TryDoubleParse(text, culture)) value = static_cast<T>(*v);
        } else {
            static_assert(NamedEnum<T>, "no conversion of text to this type");
            value = EnumExtensions::FromName<T>(text);
        }
        if (!value) throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) + "\"");
        return *value;
    }
};

}  // namespace framework

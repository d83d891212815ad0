#pragma once
// How a dictionary key is written as text in the stored dictionary forms:
// integers in decimal, texts as they are, named enumerations by member name.

#include <optional>
#include <string>
#include <string_view>

#include "framework/extensions/EnumExtensions.h"
#include "framework/extensions/StringExtensions.h"

namespace framework {

template <class K>
struct DictionaryKeyText;

template <>
struct DictionaryKeyText<int> {
    static std::string ToText(int key) { return std::to_string(key); }
    static std::optional<int> FromText(std::string_view text) { return StringExtensions::TryIntParse(text); }
};

template <>
struct DictionaryKeyText<std::string> {
    static std::string ToText(const std::string& key) { return key; }
    static std::optional<std::string> FromText(std::string_view text) { return std::string(text); }
};

template <NamedEnum E>
struct DictionaryKeyText<E> {
    // A value that is not a named member is written as its number, which no
    // reader takes back: such keys are a programming error upstream.
    static std::string ToText(E key) {
        if (auto name = EnumExtensions::Name(key)) return std::string(*name);
        return std::to_string(static_cast<long long>(key));
    }
    static std::optional<E> FromText(std::string_view text) { return EnumExtensions::FromName<E>(text); }
};

}  // namespace framework

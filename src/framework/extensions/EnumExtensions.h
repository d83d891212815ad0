#pragma once
// Enumerations whose members have names in stored and remote texts (the
// language, for one). An enumeration opts in by specialising EnumMembers:
//
//   template <> struct framework::EnumMembers<Language> {
//       static constexpr std::array<std::pair<Language, std::string_view>, 2> list{{
//           {Language::English, "English"}, {Language::German, "German"}}};
//   };

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace framework {

template <class E>
struct EnumMembers;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumMembers<E>::list; };

class EnumExtensions {
public:
    // The member's name; nullopt for a value that is not a named member.
    template <NamedEnum E>
    static std::optional<std::string_view> Name(E value) {
        for (const auto& [member, name] : EnumMembers<E>::list) {
            if (member == value) return name;
        }
        return std::nullopt;
    }
    // The member whose name is exactly `name` (letter case counts; a number is
    // not a name).
    template <NamedEnum E>
    static std::optional<E> FromName(std::string_view name) {
        for (const auto& [member, memberName] : EnumMembers<E>::list) {
            if (memberName == name) return member;
        }
        return std::nullopt;
    }
    // The integer value of a named member; nullopt for a value that is not one.
    template <NamedEnum E>
    static std::optional<int> EnumToInt(E value) {
        if (!Name(value)) return std::nullopt;
        return static_cast<int>(static_cast<std::underlying_type_t<E>>(value));
    }
};

}  // namespace framework

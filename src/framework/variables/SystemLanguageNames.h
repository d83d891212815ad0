#pragma once
// Lets the language travel by name in stored dictionaries and enum parsing.

#include "engine/core/SystemLanguage.h"
#include "framework/extensions/EnumExtensions.h"

namespace framework {

using Language = engine::SystemLanguage;

template <>
struct EnumMembers<engine::SystemLanguage> {
    static constexpr const auto& list = engine::kSystemLanguageNames;
};

}  // namespace framework

#pragma once
// A language stored as its value name ("English", "ChineseSimplified"). A
// text that is no language's name is logged by the enum parse and reads as
// the zero language (Afrikaans).

#include <string>

#include "framework/extensions/StringExtensions.h"
#include "framework/variables/CustomSerializer.h"
#include "framework/variables/SystemLanguageNames.h"

namespace services {

class CustomSerializer_SystemLanguage : public framework::CustomSerializer<framework::Language> {
public:
    std::string Serialize(const framework::Language& language) const override {
        auto name = framework::EnumExtensions::Name(language);
        return name ? std::string(*name) : std::to_string(static_cast<int>(language));
    }
    framework::Language Deserialize(const framework::StoredText& data) const override {
        return framework::StringExtensions::EnumParse<framework::Language>(data.value_or(std::string()));
    }
};

}  // namespace services

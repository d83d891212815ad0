#pragma once
// The least form of the localisation service the screens need: text by key
// in the current language, where an empty or unknown key gives the key
// itself, and the text cases displays apply. It extends the framework's
// configuration-only form (the supported languages the migrators read), so
// one asset serves both and the type name "LocalizationSystem" means one
// class. The full service (language tables, fonts per language) builds on this.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/CompositeFormat.h"
#include "framework/systems/LocalizationSystem.h"

namespace services {

class LocalizationSystem : public framework::LocalizationSystem {
    VIALMIX_TYPE(LocalizationSystem, framework::LocalizationSystem)
public:
    enum class TextCase { AsIs = 0, UPPERCASE = 1, lowercase = 2, Capitalized = 3, TitleCase = 4 };

    // The text of `key` with "#COMMA#" made "," and a backslash-n made a line
    // break, then `textCase` applied; the key unchanged when there is none.
    std::string Localize(std::string_view key, TextCase textCase = TextCase::AsIs) const;
    std::string LocalizeFormatted(std::string_view key, TextCase textCase, std::vector<engine::FormatArg> args) const;
    // The current language's substitute of a font; "" (none) without a font table.
    std::string GetFont(std::string_view defaultFont) const;

    // Data: the base's fields and "_texts", the current language's table as a
    // JSON object of key to text.
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    // The current language's table.
    void SetText(std::string key, std::string text) { table_[std::move(key)] = std::move(text); }
    void ClearTexts() { table_.clear(); }

    // In the current culture; Capitalized on empty text gives empty text.
    static std::string ApplyCase(std::string text, TextCase textCase);

private:
    std::map<std::string, std::string, std::less<>> table_;
    nlohmann::ordered_json texts_ = nlohmann::ordered_json::object();
};

}  // namespace services

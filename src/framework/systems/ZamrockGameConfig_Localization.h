#pragma once
// The localisation configuration (asset "GameConfig_Localization").
//
// Data:
// - "supportedLanguages": [{"language": "French", "codes": ["fr"]}, ...] in
//   order; the first pair listing a device code wins. Codes are two-letter
//   lower-case ISO 639-1 codes. The legacy-key migrators use the languages'
//   names as the prefixes of per-language preference keys.
// - "languageData": {"French": "Localization_French", ...}: each language's
//   table (a LanguageTable asset, by name). Tables are found on first use; a
//   table that does not exist (its file did not read) is logged with its name
//   and its language is left out.
// - "fonts": {"default": {"Russian": "condensed"}}: per default font, the
//   substitute font of some languages. May be absent.
// A language name no language has, or a pair that is not of that form, is
// logged and skipped; the rest of the configuration stands.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "framework/systems/LanguageTable.h"
#include "framework/variables/SystemLanguageNames.h"

namespace framework {

class ZamrockGameConfig_Localization : public engine::Asset {
    VIALMIX_TYPE(ZamrockGameConfig_Localization, engine::Asset)
public:
    struct SupportedLanguage {
        Language language = Language::English;
        std::vector<std::string> codes;
    };
    using Texts = LanguageTable::Texts;
    using Fonts = std::map<std::string, std::map<Language, std::string>, std::less<>>;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override;

    std::vector<SupportedLanguage> supportedLanguages;
    std::optional<Fonts> fonts;

    // The tables by language (resolved on first use).
    const std::map<Language, Texts>& languageData();
    // The table of a language; null when there is none.
    const Texts* Table(Language language);
    void SetTable(Language language, Texts texts);
    void RemoveTable(Language language);

    // The supported languages' value names in order.
    std::vector<std::string> SupportedLanguageNames() const;

private:
    void ResolveTables();

    nlohmann::ordered_json supportedData_;
    nlohmann::ordered_json languageNames_ = nlohmann::ordered_json::object();
    nlohmann::ordered_json fontsData_;
    std::map<Language, std::string> tableNames_;
    std::map<Language, Texts> tables_;
    bool resolved_ = false;
};

}  // namespace framework

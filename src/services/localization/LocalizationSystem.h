#pragma once
// The localisation service: the player's current language and the texts of
// the game's keys in it, with the text cases displays use and the fonts that
// some languages swap in. Configuration "GameConfig_Localization" (tables,
// supported languages, fonts).
//
// Contract (main thread only):
// - Initialize() is ready in the same call: on a first game (`_firstGame`
//   valid) the current language becomes the device language's
//   (GetSystemLanguage of the device's two-letter code), otherwise the stored
//   language stays.
// - Localize(key, case): the current language's text of the key, "#COMMA#"
//   made "," and a backslash-n made a line break, then the case applied. An
//   empty key or one the table lacks comes back unchanged, uncased (a missing
//   key is not an error: the key shows).
// - Table check, before every Localize and GetFont: when the current language
//   has no table, it is chosen again from the device and stored, whatever the
//   first-game condition says. When that language has no table either,
//   English is stored; with no English table, Localize gives the key and
//   GetFont none (logged once).
// - LocalizeFormatted uses the engine's tolerant composite formatter: a
//   pattern that does not format is shown as written.
// - The device code is the two-letter language of LC_ALL, LC_MESSAGES or LANG
//   (first set wins; "C", "POSIX" or none give "en").

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/CompositeFormat.h"
#include "framework/systems/ZamrockGameConfig_Localization.h"
#include "framework/systems/ZamrockSystem_Configurable.h"

namespace framework {
class Condition;
}

namespace services {

class LanguageVariable;

class LocalizationSystem : public framework::ZamrockSystem_Configurable<framework::ZamrockGameConfig_Localization> {
    using Base = framework::ZamrockSystem_Configurable<framework::ZamrockGameConfig_Localization>;
    VIALMIX_TYPE(LocalizationSystem, Base)
public:
    using Language = framework::Language;
    enum class TextCase { AsIs = 0, UPPERCASE = 1, lowercase = 2, Capitalized = 3, TitleCase = 4 };

    // Data: the base's fields, "_firstGame" (a first-game condition) and
    // "CurrentLanguage" (the LanguageVariable).
    void Fields(engine::FieldVisitor& v) override;
    std::string configName() const override { return "GameConfig_Localization"; }
    void Initialize() override;

    void SetInitialLanguage();
    // The first supported pair listing `twoLetterISO` (exact); English when none.
    Language GetSystemLanguage(std::string_view twoLetterISO);

    std::string Localize(std::string_view key, TextCase textCase = TextCase::AsIs);
    std::string LocalizeFormatted(std::string_view key, TextCase textCase, std::vector<engine::FormatArg> args);
    // The substitute of `defaultFont` for the current language; "" for none.
    std::string GetFont(std::string_view defaultFont);
    void SetCurrentLanguage(Language language);
    // English while no language variable is set.
    Language CurrentLanguageValue() const;

    // In the current culture. Capitalized on an empty text gives the empty
    // text; TitleCase keeps words written wholly in capitals.
    static std::string ApplyCase(std::string text, TextCase textCase);
    // The key of a language's name: its lower-case value name ("german").
    static std::string LanguageNameKey(Language language);
    // The device's two-letter language code.
    static std::string DeviceLanguageCode();

    framework::Condition* firstGame = nullptr;
    LanguageVariable* CurrentLanguage = nullptr;

private:
    // The current language's table after the table check; null without one.
    const framework::ZamrockGameConfig_Localization::Texts* CheckedTable();
    void StoreLanguage(Language language);

    bool reportedNoTable_ = false;
};

}  // namespace services

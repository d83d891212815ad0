#pragma once
// What every localised text shares: it asks the localisation service for the
// text of its key, swaps its font for the current language's substitute, and
// applies itself again when the language changes. The two families differ
// only in where the key comes from (LocalizedText: its own initial text;
// LocalizedTextWithKeySelection: a key chosen in the scene).
//
// Contract:
// - Enable: while the service is not initialised, the text hooks itself to
//   the service's initialised notification (and shows what it holds, its
//   key, until then). Otherwise a text that applied itself before applies
//   again only when the language differs from the last one it applied (the
//   formatted kinds record no language and apply on every enable); a text
//   that never applied, applies. In every case it follows the current
//   language's changes while enabled.
// - Disable: unhooks from the service and from the language.
// - Apply: the font check (when `changeFont`: the service's substitute of
//   the text's font at wake, else that font), then the text.

#include <string>

#include "services/localization/LocalizationSystem.h"
#include "ui/views/TextElement.h"

namespace services {

class LocalizedTextBase : public ui::TextElement {
    VIALMIX_TYPE(LocalizedTextBase, ui::TextElement)
public:
    using TextCase = LocalizationSystem::TextCase;

    LocalizationSystem* localizationSystem = nullptr;
    TextCase textCase = TextCase::AsIs;
    bool changeFont = true;

    virtual void ApplyLocalization();
    void CheckFont();
    // The key this text shows.
    virtual std::string Key() = 0;

    bool IsApplied() const { return state_.isApplied; }
    LocalizationSystem::Language LastLanguageApplied() const { return state_.lastLanguageApplied; }

protected:
    LocalizedTextBase() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The text to show, localised.
    virtual std::string LocalizedString();
    // The key's text used as a composite format with `value` as {0}.
    std::string LocalizedWith(const std::string& value);
    // Whether applying records the language (the plain kinds do).
    virtual bool RecordsLanguage() const { return true; }

private:
    framework::Listener<> ApplyListener();

    struct State {
        bool subscribed = false;
        bool isApplied = false;
        LocalizationSystem::Language lastLanguageApplied = LocalizationSystem::Language::Unknown;
        std::string defaultFont;
        bool fontKnown = false;
    } state_;
};

}  // namespace services

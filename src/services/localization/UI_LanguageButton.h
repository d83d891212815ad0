#pragma once
// One entry of the language choice: a button labelled with its language's
// name in that language ("lang_" + the lower-case value name), its inner image
// coloured as selected while its language is current. A click makes its
// language current and closes every popup (the language choice too).
// The label is set when the view opens and kept while it stays open.

#include "engine/core/Color.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "services/localization/LanguageVariable.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/states/UISystem.h"
#include "ui/views/UIBehaviour_Component.h"

namespace services {

class UI_LanguageButton : public ui::UIBehaviour_Component {
    VIALMIX_TYPE(UI_LanguageButton, ui::UIBehaviour_Component)
public:
    static constexpr const char* kLabelPrefix = "lang_";

    LocalizationSystem* localizationSystem = nullptr;
    ui::UISystem* uiSystem = nullptr;
    LanguageVariable* language = nullptr;
    engine::Handle<engine::Image> inner;
    framework::Language localization = framework::Language::English;
    engine::Color selectedColor_inner{1.f, 1.f, 1.f, 1.f};
    engine::Color deselectedColor_inner{1.f, 1.f, 1.f, 1.f};
    // The first text among its children, and its own button, when unset.
    engine::Handle<engine::Text> languageText;
    engine::Handle<engine::Button> button;

    void Activated() override;
    void Deactivated() override;
    void OnLangChanged();
    void OnButtonClick();

    // "lang_" + the lower-case value name of `language`.
    static std::string LabelKey(framework::Language language);

private:
    framework::Listener<> ChangeListener();
};

}  // namespace services

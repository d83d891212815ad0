#pragma once
// Shows the current language's name in the current language: the text of
// the key that is the lower-case value name ("german"), in a text case, and
// inside the format context when there is one.

#include "services/localization/LanguageVariable.h"
#include "services/localization/LocalizationSystem.h"
#include "ui/views/UIText_VariableDisplay.h"

namespace services {

class UIText_VariableDisplay_Language : public ui::UIText_VariableDisplay<LanguageVariable, framework::Language> {
    using Base = ui::UIText_VariableDisplay<LanguageVariable, framework::Language>;
    VIALMIX_TYPE(UIText_VariableDisplay_Language, Base)
public:
    LocalizationSystem* localizationSystem = nullptr;
    LocalizationSystem::TextCase textCase = LocalizationSystem::TextCase::AsIs;

    void UpdateText() override;
};

}  // namespace services

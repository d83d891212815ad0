/*
 * Shows the variable's language by its localised name, optionally set inside a format.
 */
#include "services/localization/UIText_VariableDisplay_Language.h"

#include "engine/io/CompositeFormat.h"

namespace services {

VIALMIX_REGISTER_TYPE(UIText_VariableDisplay_Language);

void UIText_VariableDisplay_Language::UpdateText() {
    // With either reference unset, the text already on show stays.
    if (!variable || !localizationSystem) return;
    const std::string name = localizationSystem->Localize(LocalizationSystem::LanguageNameKey(variable->Value()), textCase);
    SetText(context.empty() ? name : engine::Format(context, {engine::FormatArg(name)}));
}

}  // namespace services

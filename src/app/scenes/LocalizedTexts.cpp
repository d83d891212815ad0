/*
 * Finds the localisation service among the engine's assets and hangs the components that translate
 * a text on that text's own object. Localize and LocalizeWithValue both look the service up as
 * they run and store the pointer found at that moment.
 */
#include "app/scenes/LocalizedTexts.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineLog.h"
#include "services/localization/LocalizedText.h"
#include "services/localization/LocalizedTextWithKeySelection_GenericVariable.h"

namespace app::texts {

services::LocalizationSystem* Service() {
    auto* service = engine::Engine::Current().Assets().Find<services::LocalizationSystem>("LocalizationSystem");
    // A missing asset is logged and null is returned; both helpers then store that null as it is,
    // so the log line is the first sign of it.
    if (!service) engine::LogError("Scene asset missing: 'LocalizationSystem' (LocalizationSystem)");
    return service;
}

services::LocalizedText* Localize(engine::Text* text, services::LocalizationSystem::TextCase textCase) {
    auto* localized = text->Owner()->AddComponent<services::LocalizedText>();
    localized->SetTextComponent(text);
    localized->localizationSystem = Service();
    localized->textCase = textCase;
    return localized;
}

services::LocalizedTextWithKeySelection_GenericVariable* LocalizeWithValue(engine::Text* text, const std::string& key,
                                                                          framework::DisplayStringValueAsset* value) {
    auto* localized = text->Owner()->AddComponent<services::LocalizedTextWithKeySelection_GenericVariable>();
    localized->SetTextComponent(text);
    localized->localizationSystem = Service();
    localized->SetLocalizationKey(key);
    localized->parameter = value;
    return localized;
}

}  // namespace app::texts

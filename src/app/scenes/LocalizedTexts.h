#pragma once
// The scenes' texts go through the localisation service: a text made with
// its key as its text becomes a LocalizedText, a "Level {0}" line a
// key-selection text over a variable. The service is the data asset
// "LocalizationSystem".

#include <string>

#include "engine/gui/Text.h"
#include "framework/variables/DisplayStringValueAsset.h"
#include "services/localization/LocalizationSystem.h"

namespace services {
class LocalizedText;
class LocalizedTextWithKeySelection_GenericVariable;
}  // namespace services

namespace app::texts {

services::LocalizationSystem* Service();
// Localises `text`, whose text is its key.
services::LocalizedText* Localize(engine::Text* text,
                                  services::LocalizationSystem::TextCase textCase = services::LocalizationSystem::TextCase::AsIs);
// `text` shows the key's text formatted with the variable's display text.
services::LocalizedTextWithKeySelection_GenericVariable* LocalizeWithValue(engine::Text* text, const std::string& key,
                                                                          framework::DisplayStringValueAsset* value);

}  // namespace app::texts

#pragma once
// A localisation service on the current engine with its configuration and
// language variable, and tables given in memory.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/systems/ZamrockGameConfig_Localization.h"
#include "services/localization/LanguageVariable.h"
#include "services/localization/LocalizationSystem.h"

namespace services::testing {

using framework::Language;
using Texts = framework::ZamrockGameConfig_Localization::Texts;

struct LocalizationSetup {
    LocalizationSystem* system = nullptr;
    framework::ZamrockGameConfig_Localization* config = nullptr;
    LanguageVariable* language = nullptr;
};

// Every language of `tables` is supported under its two-letter code in `codes`.
inline LocalizationSetup MakeLocalization(std::map<Language, Texts> tables, Language current = Language::English,
                                          std::vector<framework::ZamrockGameConfig_Localization::SupportedLanguage>
                                              supported = {}) {
    auto& assets = engine::Engine::Current().Assets();
    LocalizationSetup s;
    s.config = assets.Create<framework::ZamrockGameConfig_Localization>("GameConfig_Localization");
    for (auto& [language, texts] : tables) s.config->SetTable(language, std::move(texts));
    s.config->supportedLanguages = std::move(supported);
    s.language = assets.Create<LanguageVariable>("Settings_Language");
    s.language->SetKey("Settings_Language");
    s.language->SetValue(current);
    s.system = assets.Create<LocalizationSystem>("LocalizationSystem");
    s.system->CurrentLanguage = s.language;
    return s;
}

}  // namespace services::testing

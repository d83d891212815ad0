#pragma once
// Material values by language: on each change of the current language (one
// dispatcher drain after it was set) every material of the defaults gets its
// listed float properties, then the materials listed for the new language,
// when it has an entry, get theirs. Nothing is applied before the first
// change. It follows the language while enabled.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/gui/Graphic.h"
#include "services/localization/LanguageVariable.h"

namespace services {

class LocalizationMaterialsHandler : public engine::Asset {
    VIALMIX_TYPE(LocalizationMaterialsHandler, engine::Asset)
public:
    struct MaterialValues {
        engine::Handle<engine::Graphic> material;  // the graphic whose material properties change
        std::vector<std::pair<std::string, float>> values;
    };

    explicit LocalizationMaterialsHandler(std::string name = {}) : engine::Asset(std::move(name)) {}

    LanguageVariable* currentLanguage = nullptr;
    std::vector<MaterialValues> defaultMaterialsValue;
    std::map<framework::Language, std::vector<MaterialValues>> languageMaterials;

    void Enable();
    void Disable();
    void OnLanguageChanged();
};

}  // namespace services

#pragma once
// The least localisation service the framework needs: its configuration
// "GameConfig_Localization" with the supported-language list. It reports
// initialised at once. The full service (tables, fonts, text cases) replaces
// it.

#include <string>
#include <vector>

#include "framework/systems/ZamrockGameConfig_Localization.h"
#include "framework/systems/ZamrockSystem_Configurable.h"

namespace framework {

class LocalizationSystem : public ZamrockSystem_Configurable<ZamrockGameConfig_Localization> {
    using Base = ZamrockSystem_Configurable<ZamrockGameConfig_Localization>;
    VIALMIX_TYPE(LocalizationSystem, Base)
public:
    LocalizationSystem() = default;
    std::string configName() const override { return "GameConfig_Localization"; }
    void Initialize() override;

    // The configured languages' value names in order; empty without a configuration.
    std::vector<std::string> SupportedLanguageNames();
};

}  // namespace framework

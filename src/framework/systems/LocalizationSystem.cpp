#include "framework/systems/LocalizationSystem.h"

#include "framework/runtime/ActionExtensions.h"

namespace framework {

VIALMIX_REGISTER_TYPE(ZamrockGameConfig_Localization);
// Not registered by name: the services area's LocalizationSystem extends this
// one and is what data creates as "LocalizationSystem".

void LocalizationSystem::Initialize() {
    Base::Initialize();
    ActionExtensions::Fire(onSystemInitialized);
}

std::vector<std::string> LocalizationSystem::SupportedLanguageNames() {
    ZamrockGameConfig_Localization* c = config();
    return c ? c->supportedLanguages : std::vector<std::string>{};
}

}  // namespace framework

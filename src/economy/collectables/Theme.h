#pragma once
// One skin's pair of sprites, fetched through the asset service: index 0 is
// the bottle's outline ("Bottles/<id>[1]"), index 1 its body ("[2]"). A theme
// goes from loading to initialised, or from loading to failed (a sprite that
// could not be loaded; the rest is not asked for). Shared: the loading
// routine holds the theme it fills. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace services {
class AssetManagementSystem;
}

namespace economy {

struct ThemeBottleModel {
    int BottleModelId = 0;
    std::string Icon;  // sprite name
};

class Theme {
public:
    static constexpr const char* kFailedMessage = "<color=#FF0000>download theme failed</color>";

    int themeId = 0;
    std::vector<ThemeBottleModel> ThemeBottleModels;
    bool isInitialized = false;
    bool failed = false;
    std::function<void()> onInitializeComplete;

    // A theme whose sprites start loading at once (for `owner`, the asset
    // service's owner of the loads).
    static std::shared_ptr<Theme> Start(int themeId, int bottleModelsAmount,
                                        services::AssetManagementSystem* assetManagementSystem,
                                        const engine::Object* owner);
    // Loads a theme to its end, reporting progress (i / amount per sprite).
    static engine::Routine LoadTheme(std::shared_ptr<Theme> theme, int bottleModelsAmount,
                                     services::AssetManagementSystem* assetManagementSystem,
                                     const engine::Object* owner, std::function<void(float)> onProgressChanged);
    static std::string Address(int themeId, int index);

    bool Usable() const { return isInitialized && !failed; }
};

}  // namespace economy

/*
 * Loads a skin's sprites one after another in a coroutine and records the outcome in the theme's
 * flags. Start creates the theme and returns it while LoadTheme may still be filling it, so
 * holders have to check the flags before drawing.
 */
#include "economy/collectables/Theme.h"

#include "engine/core/EngineLog.h"
#include "engine/core/RoutineScheduler.h"
#include "services/assets/AssetInjector.h"

namespace economy {

std::string Theme::Address(int themeId, int index) {
    return "Bottles/" + std::to_string(themeId) + "[" + std::to_string(index) + "]";
}

std::shared_ptr<Theme> Theme::Start(int themeId, int bottleModelsAmount,
                                    services::AssetManagementSystem* assetManagementSystem, const engine::Object* owner) {
    auto theme = std::make_shared<Theme>();
    theme->themeId = themeId;
    // The routine receives its own shared pointer, so the theme lives until loading ends even if
    // the caller drops it.
    engine::RoutineScheduler::Main().Start(LoadTheme(theme, bottleModelsAmount, assetManagementSystem, owner, {}));
    return theme;
}

engine::Routine Theme::LoadTheme(std::shared_ptr<Theme> theme, int bottleModelsAmount,
                                 services::AssetManagementSystem* assetManagementSystem, const engine::Object* owner,
                                 std::function<void(float)> onProgressChanged) {
    // Addresses count from 1 and model ids from 0: for theme 7, i = 1 loads "Bottles/7[1]" and is
    // stored as id 0. With two sprites, progress goes 0.5, then 1.
    for (int i = 1; i <= bottleModelsAmount; ++i) {
        services::AssetInjector injector;
        engine::Routine create = injector.Create(assetManagementSystem, Address(theme->themeId, i), [] { return true; });
        co_await std::move(create);
        engine::Routine load = injector.LoadSprite(owner);
        co_await std::move(load);
        if (!injector.assetInMemory || injector.assetInMemory->asset.empty()) {
            engine::LogError(kFailedMessage);
            theme->failed = true;
            // Leaves without calling onInitializeComplete, so code that waits for a theme must
            // watch failed as well.
            co_return;
        }
        theme->ThemeBottleModels.push_back({i - 1, injector.assetInMemory->asset});
        if (onProgressChanged) onProgressChanged(static_cast<float>(i) / static_cast<float>(bottleModelsAmount));
    }
    // Set before the callback runs, so the callback already finds the theme usable.
    theme->isInitialized = true;
    if (theme->onInitializeComplete) theme->onInitializeComplete();
}

}  // namespace economy

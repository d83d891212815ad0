#include "app/scenes/AdEntryPointsBuilder.h"

#include "app/scenes/SceneAssets.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EngineEventData.h"
#include "framework/variables/BoolVariable.h"
#include "monetization/ads/BannerManager.h"
#include "monetization/ads/InterstitialDisplayer.h"
#include "ui/states/UIStateBase.h"

namespace app {

void BuildAdEntryPoints(engine::SceneObject* shell) {
    // The screens with a banner, and the popups that leave it as it is (the
    // empty popup is the slot left when a popup closes: the screen under it
    // keeps its banner). Named here, with the screens, so a missing state is
    // reported as the scenes' other states are.
    if (auto* banners = SceneAsset<monetization::BannerManager>("BannerManager")) {
        banners->activateStates = {SceneAsset<ui::UIStateBase>("MainMenuState"),
                                   SceneAsset<ui::UIStateBase>("GameplayState"),
                                   SceneAsset<ui::UIStateBase>("LevelMapState")};
        banners->ignoreStates = {SceneAsset<ui::UIStateBase>("SettingsPopup"),
                                 SceneAsset<ui::UIStateBase>("GenericPopup"),
                                 SceneAsset<ui::UIStateBase>("EmptyPopup")};
    }
    auto* displayer = SceneAsset<monetization::InterstitialDisplayer>("InterstitialDisplayer");
    if (!displayer) return;
    // Once a level-start ad is over (or none was due) the board takes taps.
    auto* continuation = shell->AddComponent<framework::EngineEventData>();
    auto* canSelect = SceneAsset<framework::BoolVariable>("CanSelect");
    continuation->OnExecute.AddPersistentListener([canSelect] {
        if (canSelect) canSelect->SetValue(true);
    });
    displayer->engineEventData = engine::Handle<framework::EngineEventData>(continuation);
}

}  // namespace app

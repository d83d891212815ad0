#include "app/scenes/AdEntryPointsBuilder.h"

#include "app/scenes/SceneAssets.h"
#include "engine/core/SceneObject.h"
#include "framework/events/EngineEventData.h"
#include "framework/variables/BoolVariable.h"
#include "monetization/ads/InterstitialDisplayer.h"

namespace app {

void BuildAdEntryPoints(engine::SceneObject* shell) {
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

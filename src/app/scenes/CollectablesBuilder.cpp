/*
 * Builds the scene objects that show the chosen background and bottle skin. BuildBackgrounds
 * stacks two sets of pictures and gives them to one BackgroundChanger, while BuildSkinChanger adds
 * the skin and fitting components to the board and joins them through one shared event. Both work
 * by filling in component fields, with the data assets looked up by name.
 */
#include "app/scenes/CollectablesBuilder.h"

#include "app/scenes/SceneAssets.h"
#include "economy/collectables/BackgroundChanger.h"
#include "economy/collectables/BackgroundsUnlockingManager.h"
#include "economy/collectables/BottleModelChanger.h"
#include "economy/collectables/ThemesManager.h"
#include "engine/core/Scene.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "gameplay/bottle/BottleConfigurationManager.h"
#include "gameplay/bottle/BottleConfigurationTable.h"
#include "gameplay/bottle/BottleDisplay.h"
#include "gameplay/bottle/BottleManager.h"
#include "gameplay/level/LevelManager.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"

namespace app {

namespace {
// Background 1's pictures show until the service's first load arrives.
constexpr const char* kFirstBoardPicture = "bg_ocean";
constexpr const char* kFirstHomePicture = "bg_mint";
constexpr float kSwapDuration = 0.4f;
// The four pictures take consecutive orders from here: Set1 Board -104 and Home -103, then Set2
// Board -102 and Home -101.
constexpr int kBackmostOrder = -104;
}  // namespace

engine::SceneObject* BuildBackgrounds(engine::Scene& scene, ui::UISystem* uiSystem, ui::UIStateBase* gameplayState,
                                      const std::function<void(engine::SceneObject*)>& cover) {
    engine::SceneObject* root = scene.CreateObject("Backgrounds");
    // Kept inactive until the pictures, duration and manager are assigned, so the changer does not
    // go live half wired. The activation at the end must stay after the last assignment.
    root->SetActive(false);
    auto* changer = root->AddComponent<economy::BackgroundChanger>();
    int order = kBackmostOrder;
    for (int set = 0; set < 2; ++set) {
        engine::SceneObject* parent = root->CreateChild(set == 0 ? "Set1" : "Set2");
        auto& pictures = set == 0 ? changer->firstBackgroundsSet : changer->secondBackgroundsSet;
        // The board picture first: the home picture lies over it.
        for (int element : {1, 0}) {
            engine::SceneObject* o = parent->CreateChild(element == 0 ? "Home" : "Board");
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->sprite = element == 0 ? kFirstHomePicture : kFirstBoardPicture;
            r->sortingOrder = order++;
            // The first set starts opaque and the second transparent, so exactly one set is
            // visible before any swap although Set2 lies in front.
            r->SetAlpha(set == 0 ? 1.f : 0.f);
            cover(o);
            // Stored by element, not by creation order: index 0 is the home picture and index 1
            // the board picture, even though the board is created first.
            pictures[static_cast<std::size_t>(element)] = r;
        }
    }
    changer->swapDuration = kSwapDuration;
    changer->uiSystem = uiSystem;
    // Without a gameplay state the changer's list keeps its default.
    if (gameplayState) changer->gameplayStates = {gameplayState};
    changer->backgroundsUnlockingManager = SceneAsset<economy::BackgroundsUnlockingManager>("BackgroundsUnlockingManager");
    root->SetActive(true);
    return root;
}

void BuildSkinChanger(engine::SceneObject* boardRoot, const std::vector<gameplay::BottleController*>& pool,
                      gameplay::BottleDisplay* display, gameplay::BottleManager* manager) {
    // The fitter, the display and the skin changer must all hold this same event object, or a
    // model change raised on one would not reach the others.
    auto* changed = SceneAsset<framework::BottleModelChangedEvent>("OnBottleModelChanged");
    auto* fit = boardRoot->AddComponent<gameplay::BottleConfigurationManager>();
    fit->wiring.bottlesConfigurations = SceneAsset<gameplay::BottleConfigurationTable>("BottleConfigurations");
    fit->wiring.onBottleModelChangedEvent = changed;
    fit->wiring.bottleManager = manager;
    display->wiring.onBottleModelChanged = changed;
    // The link runs both ways: the fitter knows the bottle manager and the manager knows the
    // fitter.
    manager->wiring.bottleConfigurationManager = fit;

    auto* skins = boardRoot->AddComponent<economy::BottleModelChanger>();
    // The changer receives the bottles in pool order; bottles added to the pool later are not
    // picked up here.
    for (gameplay::BottleController* b : pool) skins->bottles.emplace_back(b);
    skins->themesManager = SceneAsset<economy::ThemesManager>("ThemesManager");
    skins->currentBottleModel = SceneAsset<framework::StringVariable>("SelectedBottleModel");
    skins->onBottleModelChanged = changed;
    skins->levelManager = SceneAsset<gameplay::LevelManager>("LevelManager");
}

}  // namespace app

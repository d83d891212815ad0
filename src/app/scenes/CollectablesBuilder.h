#pragma once
// The scene side of the skins and backgrounds: the two cross-fading
// background sets behind the home screen and the board, and the pieces of
// the board that put the selected skin on the bottles and re-fit them.

#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "gameplay/bottle/BottleController.h"

namespace gameplay {
class BottleDisplay;
class BottleManager;
}  // namespace gameplay
namespace ui {
class UISystem;
class UIStateBase;
}  // namespace ui

namespace app {

// "Backgrounds" with Set1 and Set2, each a Home picture over a Board
// picture; `cover` keeps a picture covering the camera's view.
engine::SceneObject* BuildBackgrounds(engine::Scene& scene, ui::UISystem* uiSystem, ui::UIStateBase* gameplayState,
                                      const std::function<void(engine::SceneObject*)>& cover);
// The skin applier and the geometry re-fit on the board's root.
void BuildSkinChanger(engine::SceneObject* boardRoot, const std::vector<gameplay::BottleController*>& pool,
                      gameplay::BottleDisplay* display, gameplay::BottleManager* manager);

}  // namespace app

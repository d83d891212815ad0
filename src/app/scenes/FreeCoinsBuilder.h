#pragma once
// The shop screen (the coin balance and a close button; the coin shop fills
// it), the gameplay screen's shop button that opens it, and the free-coins
// offer popup shown after the shop. Call while the UI root is still inactive.

#include "app/scenes/UiKit.h"

namespace framework {
class BoolVariable;
}

namespace app {

void BuildShopScreen(engine::SceneObject* uiRoot);
engine::Button* BuildShopButton(engine::SceneObject* parent, const kit::Place& place, framework::BoolVariable* canPause);
void BuildFreeCoinsPopup(engine::SceneObject* uiRoot);

}  // namespace app

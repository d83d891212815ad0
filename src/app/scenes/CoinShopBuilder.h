#pragma once
// The coin shop's list on the shop screen: one card per bundle of the shop
// service, tapped to buy it with coins. Call while the UI root is still
// inactive.

#include "app/scenes/UiKit.h"

namespace app {

void BuildCoinShop(engine::SceneObject* shopCanvas, const kit::Place& place);

}  // namespace app

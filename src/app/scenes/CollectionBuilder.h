#pragma once
// The collection screen: a header with its title and the way home, the two
// tabs (skins first) and, under them, one scrolling grid per tab of pooled
// rows of cells; choosing, buying and the choice reports live in the cells
// and the screen's parts.

#include "engine/core/SceneObject.h"

namespace ui {
class BackButtonSystem;
class UISystem;
}  // namespace ui

namespace app {

// Cells per row, pooled rows per grid, and a row's height (canvas units).
inline constexpr int kCollectionCellsPerRow = 3;
inline constexpr int kCollectionRows = 8;
inline constexpr float kCollectionRowHeight = 360.f;

engine::SceneObject* BuildCollection(engine::SceneObject* uiRoot, ui::UISystem* uiSystem, ui::BackButtonSystem* backButtons);

}  // namespace app

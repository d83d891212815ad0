/*
 * Attaches the safe-area components to screen objects: content gets a stretched child node to live
 * in, while a bar's background is itself extended past the safe edge.
 */
#include "app/scenes/SafeAreaBuilder.h"

#include "app/scenes/SceneAssets.h"
#include "app/scenes/UiKit.h"
#include "ui/safearea/SafeAreaBehaviour.h"
#include "ui/safearea/SafeAreaSystem.h"
#include "ui/safearea/StretchToFillUnsafeArea.h"

namespace app {

engine::SceneObject* SafeContent(engine::SceneObject* canvasObject) {
    engine::RectTransform* safe = kit::Node(canvasObject, "Safe", kit::Stretch());
    // The behaviour sits on the child, so the canvas object keeps its full size.
    safe->Owner()->AddComponent<ui::SafeAreaBehaviour>()->safeAreaSystem = SceneAsset<ui::SafeAreaSystem>("SafeAreaSystem");
    return safe->Owner();
}

void StretchIntoInset(engine::RectTransform* background, bool top) {
    auto* stretch = background->Owner()->AddComponent<ui::StretchToFillUnsafeArea>();
    stretch->screenPosition = top ? ui::StretchToFillUnsafeArea::ScreenPosition::Top
                                  : ui::StretchToFillUnsafeArea::ScreenPosition::Bottom;
}

}  // namespace app

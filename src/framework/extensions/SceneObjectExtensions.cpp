/*
 * Spreads destruction over an object's direct children and builds its path by walking up the
 * parents.
 */
#include "framework/extensions/SceneObjectExtensions.h"

#include <vector>

namespace framework {

void SceneObjectExtensions::DestroyAllChildren(engine::SceneObject& go) {
    for (engine::SceneObject* child : go.Children()) Destroy(*child);
}

void SceneObjectExtensions::DestroyImmediateAllChildren(engine::SceneObject& go) {
    // The reverse walk runs over a copy of the child list.
    const std::vector<engine::SceneObject*> children = go.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) DestroyImmediate(**it);
}

std::string SceneObjectExtensions::Hierarchy(const engine::SceneObject& go) {
    std::string path = go.Name();
    // Each parent's name goes in front, so climbing upward still yields root-first text.
    for (const engine::SceneObject* p = go.Parent(); p; p = p->Parent()) path = p->Name() + " -> " + path;
    return path;
}

}  // namespace framework

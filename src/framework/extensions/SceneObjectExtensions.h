#pragma once
// Destroying scene objects and their children, and an object's path from
// its root for messages.

#include <string>

#include "engine/core/SceneObject.h"

namespace framework {

class SceneObjectExtensions {
public:
    // Destroys the object; the engine removes it at the end of the frame.
    static void Destroy(engine::SceneObject& go) { go.Destroy(); }
    // Destroy on each direct child.
    static void DestroyAllChildren(engine::SceneObject& go);
    // The engine has no immediate destroy: the same as Destroy.
    static void DestroyImmediate(engine::SceneObject& go) { Destroy(go); }
    // DestroyImmediate on each direct child, from the last to the first.
    static void DestroyImmediateAllChildren(engine::SceneObject& go);
    // The names from the root down to the object, joined by " -> ".
    static std::string Hierarchy(const engine::SceneObject& go);
};

}  // namespace framework

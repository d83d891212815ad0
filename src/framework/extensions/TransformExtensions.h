#pragma once
// A scene object's world position one coordinate at a time, and walks over
// its descendants.

#include <vector>

#include "engine/core/SceneObject.h"

namespace framework {

class TransformExtensions {
public:
    // World position coordinates: replace, read, or add to one.
    static void SetX(engine::SceneObject& t, float x);
    static void SetY(engine::SceneObject& t, float y);
    static void SetZ(engine::SceneObject& t, float z);
    static float GetX(const engine::SceneObject& t);
    static float GetY(const engine::SceneObject& t);
    static float GetZ(const engine::SceneObject& t);
    static void IncreaseX(engine::SceneObject& t, float x);
    static void IncreaseY(engine::SceneObject& t, float y);
    static void IncreaseZ(engine::SceneObject& t, float z);

    // Every descendant, depth first in child order (a child, its descendants,
    // then the next child), appended to `transformList` when given, else to a
    // new list; the list is returned.
    static std::vector<engine::SceneObject*> GetAllChildren(const engine::SceneObject& parent,
                                                            std::vector<engine::SceneObject*>* transformList = nullptr);
    // Logs the number of descendants (Log::Message), then gives a uniformly
    // chosen one at any depth (the engine's generator); null when there is none.
    static engine::SceneObject* GetRandomChild(const engine::SceneObject& go);
};

}  // namespace framework

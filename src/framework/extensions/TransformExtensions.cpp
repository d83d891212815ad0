/*
 * Edits world positions one coordinate at a time and collects descendants by recursion. The
 * Increase methods read through a getter and write through the matching setter, and GetRandomChild
 * draws from the list that GetAllChildren builds.
 */
#include "framework/extensions/TransformExtensions.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/WorldTransform.h"
#include "framework/runtime/Log.h"

namespace framework {

using engine::WorldTransform;

void TransformExtensions::SetX(engine::SceneObject& t, float x) {
    // The whole position is read and written back, so y and z keep their world values.
    engine::Vec3 p = WorldTransform::Position(t);
    p.x = x;
    WorldTransform::SetPosition(t, p);
}
void TransformExtensions::SetY(engine::SceneObject& t, float y) {
    engine::Vec3 p = WorldTransform::Position(t);
    p.y = y;
    WorldTransform::SetPosition(t, p);
}
void TransformExtensions::SetZ(engine::SceneObject& t, float z) {
    engine::Vec3 p = WorldTransform::Position(t);
    p.z = z;
    WorldTransform::SetPosition(t, p);
}
float TransformExtensions::GetX(const engine::SceneObject& t) { return WorldTransform::Position(t).x; }
float TransformExtensions::GetY(const engine::SceneObject& t) { return WorldTransform::Position(t).y; }
float TransformExtensions::GetZ(const engine::SceneObject& t) { return WorldTransform::Position(t).z; }
void TransformExtensions::IncreaseX(engine::SceneObject& t, float x) { SetX(t, GetX(t) + x); }
void TransformExtensions::IncreaseY(engine::SceneObject& t, float y) { SetY(t, GetY(t) + y); }
void TransformExtensions::IncreaseZ(engine::SceneObject& t, float z) { SetZ(t, GetZ(t) + z); }

std::vector<engine::SceneObject*> TransformExtensions::GetAllChildren(const engine::SceneObject& parent,
                                                                      std::vector<engine::SceneObject*>* transformList) {
    std::vector<engine::SceneObject*> own;
    // Every level of the recursion appends to this one list, and the nested calls' return values
    // are ignored. Entries already in `transformList` stay in front, and the caller gets a copy of
    // the list besides the filled original.
    std::vector<engine::SceneObject*>& out = transformList ? *transformList : own;
    for (engine::SceneObject* child : parent.Children()) {
        out.push_back(child);
        GetAllChildren(*child, &out);
    }
    return out;
}

engine::SceneObject* TransformExtensions::GetRandomChild(const engine::SceneObject& go) {
    const std::vector<engine::SceneObject*> all = GetAllChildren(go);
    Log::Message(std::to_string(all.size()));
    // This check must precede the draw, since an empty list has no valid index.
    if (all.empty()) return nullptr;
    return all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

}  // namespace framework

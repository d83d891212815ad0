/*
 * Holds the points of a polyline and converts them to 2D world points on request, tolerating bad
 * indices.
 */
#include "engine/scene2d/LineRenderer.h"

#include <string>

#include "engine/core/EngineLog.h"
#include "engine/core/WorldTransform.h"

namespace engine {

VIALMIX_REGISTER_TYPE(LineRenderer);

// A negative count becomes 0, because cast to size_t it would ask for an enormous vector.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        LogWarning("LineRenderer: position index " + std::to_string(index) + " out of range");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) return {};
    return positions_[static_cast<std::size_t>(index)];
}

Vec2 LineRenderer::WorldPoint(int index) const {
    const Vec3 p = GetPosition(index);
    if (useWorldSpace) return {p.x, p.y};
    // Local points follow the object's transform at the time of the call, so results should not be
    // kept across moves.
    const Vec3 w = WorldTransform::TransformPoint(*Owner(), p);
    return {w.x, w.y};
}

}  // namespace engine

#pragma once
// A polyline of positions, drawn with a width and colour that run linearly
// from the first point to the last. Positions are world positions when
// `useWorldSpace`, else local to the object.

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene2d/Renderer2D.h"

namespace engine {

class LineRenderer : public Renderer2D {
    VIALMIX_TYPE(LineRenderer, Renderer2D)
public:
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);  // out of range: ignored (logged)
    Vec3 GetPosition(int index) const;           // out of range: the origin
    void SetPositions(const std::vector<Vec3>& positions) { positions_ = positions; }
    const std::vector<Vec3>& Positions() const { return positions_; }
    // The positions in world space.
    Vec2 WorldPoint(int index) const;

private:
    std::vector<Vec3> positions_;
};

}  // namespace engine

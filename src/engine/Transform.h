#pragma once
// A scene object's local placement relative to its parent. Kept minimal here;
// the 2D scene layer gives it meaning (world matrices, sorting, drawing).

namespace engine {

struct Transform {
    float x = 0.f, y = 0.f, z = 0.f;               // local position
    float rotationZ = 0.f;                         // degrees, counter-clockwise
    float scaleX = 1.f, scaleY = 1.f, scaleZ = 1.f;
};

}  // namespace engine

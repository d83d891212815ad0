#pragma once
// The 2D ray cast a tap needs: the colliders met by the pointer's ray
// through the gameplay camera. The scene wires an implementation over the
// engine's camera and 2D physics.

#include <vector>

namespace engine {
class Collider2D;
}

namespace gameplay {

class ITapRaycaster {
public:
    virtual ~ITapRaycaster() = default;
    // Every collider met by the ray through screen point (x, y) within
    // `distance` (the swallowing test).
    virtual std::vector<engine::Collider2D*> RaycastAll(float screenX, float screenY, float distance) = 0;
    // The first collider met at any distance, or null.
    virtual engine::Collider2D* Raycast(float screenX, float screenY) = 0;
};

}  // namespace gameplay

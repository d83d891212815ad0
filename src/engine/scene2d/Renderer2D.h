#pragma once
// Base of the world-space renderers (sprites, lines): a sorting order, a
// material name with per-renderer properties. Enabled renderers on active
// objects are drawn by SceneRenderer in ascending sorting order; equal orders
// draw in the order the renderers were enabled.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Renderer2D : public Component {
    VIALMIX_TYPE(Renderer2D, Component)
public:
    int sortingOrder = 0;
    std::string material;  // empty: the default sprite material

    // The renderer's own property block (shared by nobody else).
    MaterialProperties& Properties() { return properties_; }
    const MaterialProperties& Properties() const { return properties_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MaterialProperties properties_;
};

}  // namespace engine

#pragma once
// A view part that shows a particle effect while its view is open: on open
// it activates the particle system's object and plays it, on close it
// deactivates that object and stops the system. The system is the one on the
// part's own object unless set (found on first use).

#include "engine/scene2d/ParticleSystem.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UIComponent_Particles : public UIBehaviour_Component {
    VIALMIX_TYPE(UIComponent_Particles, UIBehaviour_Component)
public:
    void Activated() override;
    void Deactivated() override;
    engine::ParticleSystem* System();

    engine::Handle<engine::ParticleSystem> particleSystem;
};

}  // namespace ui

#pragma once
// How a view shows and hides its content: a data asset shared by many views
// (the running tween is kept on the view, in its transitionTween). Hidden
// content is parked at the local position (10000, 10000, 10000).

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace ui {

class UIBehaviour;

class TransitionBase : public engine::Asset {
    VIALMIX_TYPE(TransitionBase, engine::Asset)
public:
    static constexpr engine::Vec3 kParkedPosition{10000.f, 10000.f, 10000.f};

    // Data: "areComponentsRequired", "requiredComponents" (type names), "duration".
    void Fields(engine::FieldVisitor& v) override;

    virtual void Activate(UIBehaviour& view) = 0;
    virtual void Deactivate(UIBehaviour& view) = 0;
    virtual void InstantShow(UIBehaviour& view);
    virtual void InstantHide(UIBehaviour& view);

    bool areComponentsRequired = false;
    std::vector<std::string> requiredComponents;
    // Seconds; also the view's delay for switching components and closing.
    float duration = 0.f;

protected:
    TransitionBase() = default;
};

// Fades the alpha of the view's canvas group (a required component).
class FadeTransition : public TransitionBase {
    VIALMIX_TYPE(FadeTransition, TransitionBase)
public:
    FadeTransition();
    void Activate(UIBehaviour& view) override;
    void Deactivate(UIBehaviour& view) override;
    void InstantShow(UIBehaviour& view) override;
    void InstantHide(UIBehaviour& view) override;
};

enum class Direction { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// Slides the content in from, and out to, 100 units beyond the view's own
// rectangle on the side `direction` names. The rectangle is read as its
// canvas lays it out (a root canvas's is the screen), whenever it is asked.
class MoveTransition : public TransitionBase {
    VIALMIX_TYPE(MoveTransition, TransitionBase)
public:
    void Fields(engine::FieldVisitor& v) override;
    void Activate(UIBehaviour& view) override;
    void Deactivate(UIBehaviour& view) override;
    void InstantShow(UIBehaviour& view) override;
    void InstantHide(UIBehaviour& view) override;
    // Throws std::out_of_range for a direction outside the four.
    engine::Vec3 InactivePoint(UIBehaviour& view) const;

    Direction direction = Direction::Top;
};

// Scales the content in (out-back) and out (in-back), then parks it.
class ScaleTransition : public TransitionBase {
    VIALMIX_TYPE(ScaleTransition, TransitionBase)
public:
    void Activate(UIBehaviour& view) override;
    void Deactivate(UIBehaviour& view) override;
    void InstantShow(UIBehaviour& view) override;
    void InstantHide(UIBehaviour& view) override;
};

}  // namespace ui

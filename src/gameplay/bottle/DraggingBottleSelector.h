#pragma once
// Developer tool: a tapped bottle follows the single finger on the board; a
// second finger (or none) drops it. It makes no pours.

#include <functional>

#include "engine/core/Math.h"
#include "gameplay/bottle/SelectionAlgorithm.h"

namespace gameplay {

class DraggingBottleSelector : public SelectionAlgorithm {
    VIALMIX_TYPE(DraggingBottleSelector, SelectionAlgorithm)
public:
    // Screen pixels to world position (the gameplay camera); identity when unset.
    std::function<engine::Vec2(engine::Vec2)> screenToWorld;

    void Select(BottleController* bottle) override { SetSelected(bottle); }
    void OnAlgorithmSelected() override;
    void OnAlgorithmDeselected() override;
    void DisableDragging();
    bool IsDragging() const { return isDragging_; }

protected:
    void Update(const engine::Time&) override;

private:
    bool isDragging_ = false;
};

}  // namespace gameplay

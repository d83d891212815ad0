#pragma once
// Hands every tapped bottle (the bottle-click event) to the current selection
// algorithm. It holds exactly one current algorithm from the moment it wakes
// (the default one).

#include "engine/core/Component.h"
#include "framework/events/BottleClickEvent.h"
#include "gameplay/bottle/SelectionAlgorithm.h"

namespace gameplay {

class BottleSelector : public engine::Component {
    VIALMIX_TYPE(BottleSelector, engine::Component)
public:
    framework::BottleClickEvent* onBottleClick = nullptr;
    SelectionAlgorithm* defaultSelectionAlgorithm = nullptr;

    // Null is ignored; otherwise the current algorithm is told it is left,
    // `algorithm` becomes current and is told it is chosen.
    void ChangeSelectionAlgorithm(SelectionAlgorithm* algorithm);
    void SetDefaultSelectionAlgorithm() { ChangeSelectionAlgorithm(defaultSelectionAlgorithm); }
    void OnBottleSelectClick(BottleController* bottle);

    SelectionAlgorithm* CurrentSelectionAlgorithm() const { return current_; }
    void SetCurrentSelectionAlgorithm(SelectionAlgorithm* algorithm) { current_ = algorithm; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SelectionAlgorithm* current_ = nullptr;
};

}  // namespace gameplay

#pragma once
// Inversion mode: a tap on an invertible bottle that is not transferring
// inverts it (bottom run to the top), then the board-modified and the
// colours-inverted events are raised. While the mode is on, bottles that
// cannot be inverted and the button rows are dimmed.

#include <vector>

#include "engine/animation/TweenShortcuts.h"
#include "framework/events/BottleModifiedEvent.h"
#include "gameplay/bottle/SelectionAlgorithm.h"

namespace gameplay {

class InversionBottleSelection : public SelectionAlgorithm {
    VIALMIX_TYPE(InversionBottleSelection, SelectionAlgorithm)
public:
    float uiFadeValue = 0.75f;
    float contentFadeValue = 0.8f;
    float marginFadeValue = 0.5f;
    float fadeDuration = 0.2f;
    framework::BoolVariable* isInversionSelected = nullptr;
    framework::SimpleEvent* onColorsInverted = nullptr;
    framework::BottleModifiedEvent* onBottleModified = nullptr;
    // The top and bottom button rows' alpha (a canvas group each).
    std::vector<engine::TweenProperty<float>> buttonGroups;

    void Select(BottleController* bottle) override;
    void OnAlgorithmSelected() override;
    void OnAlgorithmDeselected() override;

private:
    void FadeGroups(float alpha);
};

}  // namespace gameplay

#pragma once
// Tap-tap pouring. First tap: lifts a bottle that holds liquid, is not
// transferring and is not complete. Second tap: on the lifted bottle lowers
// it; on a bottle that accepts the lifted bottle's top colour starts the pour
// (the lifted bottle stays where it is for the animation); otherwise lowers
// the lifted bottle. While the lifted bottle is transferring, or the tapped
// one is pouring out, the second tap is ignored. Taps count only while
// selection is allowed (set at every level set-up). A change of bottle skin
// lowers the lifted bottle unless a pour runs; a developer position shown by
// the display lowers it at once.

#include "framework/events/BottleModelChangedEvent.h"
#include "framework/events/IntIntEvent.h"
#include "gameplay/bottle/SelectionAlgorithm.h"

namespace gameplay {

class BottleDisplay;

class NormalBottleSelector : public SelectionAlgorithm {
    VIALMIX_TYPE(NormalBottleSelector, SelectionAlgorithm)
public:
    framework::IntIntEvent* onMakingMove = nullptr;  // (source index, target index) before the pour starts
    framework::BottleModelChangedEvent* onBottleModelChanged = nullptr;
    BottleDisplay* bottleDisplay = nullptr;  // followed while enabled: developer positions

    void Select(BottleController* bottle) override;
    void OnAlgorithmSelected() override {}
    void OnAlgorithmDeselected() override {}
    // The display shows a developer position: the lifted bottle is lowered.
    void OnCustomPositionSet() { DeselectBottle(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Handle<BottleDisplay> subscribedDisplay_;  // may go first when the scene is torn down
    void OnBottleModelChanged(const int&) { Deselect(); }
};

}  // namespace gameplay

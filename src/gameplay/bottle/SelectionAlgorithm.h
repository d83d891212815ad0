#pragma once
// Base of the ways a tapped bottle is handled (tap-tap pouring, inversion,
// developer dragging). The bottle selector hands every tapped bottle to the
// current algorithm's Select.

#include "engine/core/Component.h"
#include "framework/events/BottleSelectedEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntVariable.h"
#include "gameplay/bottle/BottleControllerVariable.h"
#include "gameplay/bottle/IHighlighter.h"

namespace gameplay {

class BottleController;
class BottleManager;

class SelectionAlgorithm : public engine::Component {
    VIALMIX_TYPE(SelectionAlgorithm, engine::Component)
public:
    // Scene wiring; the flag and counter assets are the bottle manager's.
    struct Wiring {
        framework::BoolVariable* canPause = nullptr;
        framework::BoolVariable* canSelectBottle = nullptr;
        framework::BoolVariable* isTransferring = nullptr;
        framework::IntVariable* transferringBottles = nullptr;
        BottleControllerVariable* selectedBottleController = nullptr;
        framework::SimpleEvent* onBottleDeselected = nullptr;
        framework::BottleSelectedEvent* onBottleSelected = nullptr;
        IHighlighter* highlighter = nullptr;
        BottleManager* bottleManager = nullptr;
    } base;

    virtual void Select(BottleController* bottle) = 0;
    virtual void OnAlgorithmSelected() = 0;
    virtual void OnAlgorithmDeselected() = 0;
    // DeselectBottle, but only while no pour runs and a bottle is lifted.
    virtual void Deselect();
    // Lifts `bottle` (ignored when null) and raises the bottle-selected event.
    virtual void SelectBottle(BottleController* bottle);
    // Lowers the lifted bottle, clears it and raises the deselected event.
    virtual void DeselectBottle();

    BottleController* SelectedBottleController() const;
    // Index in the bottle manager's pool, or -1.
    int IndexInArray(const BottleController* bottle) const;

protected:
    static bool Flag(const framework::BoolVariable* v) { return v && v->Value(); }
    static void SetFlag(framework::BoolVariable* v, bool value) {
        if (v) v->SetValue(value);
    }
    void SetSelected(BottleController* bottle);
};

}  // namespace gameplay

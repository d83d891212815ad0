#pragma once
// Shows or hides its own canvas group a set delay after an event: any of
// onEnable shows it (alpha 1) after enableDelay seconds, any of onDisable
// hides it (alpha 0) after disableDelay. Each show or hide replaces the one
// still pending, so a hide raised during a show's delay cancels the show.
// Only the alpha changes; interaction settings stay. Listens while enabled.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/gui/CanvasGroup.h"
#include "framework/events/SimpleEvent.h"

namespace ui {

class CanvasToggler : public engine::Component {
    VIALMIX_TYPE(CanvasToggler, engine::Component)
public:
    // Scene data.
    std::vector<framework::SimpleEvent*> onEnable;
    std::vector<framework::SimpleEvent*> onDisable;
    float enableDelay = 0.f;
    float disableDelay = 0.f;

    void Show() { Toggle(true); }
    void Hide() { Toggle(false); }

protected:
    void Awake() override { data_.canvasGroup = GetComponent<engine::CanvasGroup>(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void Toggle(bool show);
    engine::Routine SetAlphaAfter(float delay, float alpha);

    struct Data {
        engine::Handle<engine::CanvasGroup> canvasGroup;
        engine::RoutineHandle routine;
    } data_;
};

}  // namespace ui

#pragma once
// The loading view's part: on waking (once, open or not) it fills its bar to
// one half over 5 s while the main services start, starts them through the
// main initializer, and when they report (the event) runs the bar to full in
// 0.25 s, from wherever it stands.

#include "engine/animation/TweenHandle.h"
#include "framework/events/SimpleEvent.h"
#include "framework/systems/ZamrockSystemsInitializer.h"
#include "ui/animation/ProgressBar.h"
#include "ui/views/UIBehaviour_Component.h"

namespace ui {

class UIBehaviour_Loading : public UIBehaviour_Component {
    VIALMIX_TYPE(UIBehaviour_Loading, UIBehaviour_Component)
public:
    static constexpr float kStartFill = 0.5f;
    static constexpr float kStartDuration = 5.f;
    static constexpr float kEndDuration = 0.25f;

    engine::Handle<ProgressBar> progressBar;  // may be absent: the part then only starts the services
    framework::ZamrockSystemsInitializer* mainSystemsInitializer = nullptr;
    framework::SimpleEvent* onMainSystemsInitialized = nullptr;

    void StartFilling();
    void EndFilling();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::TweenHandle FillTo(float value, float duration);
    framework::Listener<> EndListener();
    engine::TweenHandle tweener_;
    bool listening_ = false;
};

}  // namespace ui

#pragma once
// An events element that shows or hides itself: its canvas group (its own,
// found when it wakes) is seen and takes input only while it is on.

#include "engine/gui/CanvasGroup.h"
#include "leaderboards/events/UI_EventVisualElementBase.h"

namespace leaderboards {

class UI_EventVisualElementEnabler : public UI_EventVisualElementBase {
    VIALMIX_TYPE(UI_EventVisualElementEnabler, UI_EventVisualElementBase)
public:
    engine::Handle<engine::CanvasGroup> canvas;

    virtual void Activate() { SetState(true); }
    virtual void Deactivate() { SetState(false); }
    virtual void SetState(bool active);
    bool IsShown() const { return shown_; }

protected:
    void Awake() override;

private:
    bool shown_ = true;
};

// Shown while the selected event runs.
class UI_EventActiveContainer : public UI_EventVisualElementEnabler {
    VIALMIX_TYPE(UI_EventActiveContainer, UI_EventVisualElementEnabler)
public:
    void UpdateView() override;
};

// Shown once the selected event is over.
class UI_EventInactiveContainer : public UI_EventVisualElementEnabler {
    VIALMIX_TYPE(UI_EventInactiveContainer, UI_EventVisualElementEnabler)
public:
    void UpdateView() override;
};

// Shown while the selected event is over and its reward waits to be claimed.
class UI_EventRewardContainer : public UI_EventVisualElementEnabler {
    VIALMIX_TYPE(UI_EventRewardContainer, UI_EventVisualElementEnabler)
public:
    void UpdateView() override;
};

// Shown once the selected event is over and its reward was claimed.
class UI_EventEndedContainer : public UI_EventVisualElementEnabler {
    VIALMIX_TYPE(UI_EventEndedContainer, UI_EventVisualElementEnabler)
public:
    void UpdateView() override;
};

// The home screen's marker: some ended event still holds an unclaimed reward.
class UIButton_HomeClaimReward : public UI_EventVisualElementEnabler {
    VIALMIX_TYPE(UIButton_HomeClaimReward, UI_EventVisualElementEnabler)
public:
    void UpdateView() override;
};

}  // namespace leaderboards

#pragma once
// The selected event's name in capitals; empty without events. The name is
// the server's text, so it is shown with mark-up off.

#include "engine/gui/Text.h"
#include "leaderboards/events/UI_EventVisualElementBase.h"

namespace leaderboards {

class UI_EventNameText : public UI_EventVisualElementBase {
    VIALMIX_TYPE(UI_EventNameText, UI_EventVisualElementBase)
public:
    engine::Handle<engine::Text> text;

    void UpdateView() override;

protected:
    void Awake() override;
};

}  // namespace leaderboards

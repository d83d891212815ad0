#pragma once
// One row of the events player list: place (index + 1), name, score and the
// reward box of that place, whose sprite is the configuration's for the
// place's reward quality (shown at its own size). A place without a reward,
// or a quality without a sprite, shows no box. Names come from the server,
// so they are shown with mark-up off. Rows past the list hide.

#include "engine/gui/CanvasGroup.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "ui/scroll/ScrollElementBase.h"

namespace leaderboards {

class UI_EventsPlayersScrollView;

class UI_EventsPlayer : public ui::ScrollElementBase {
    VIALMIX_TYPE(UI_EventsPlayer, ui::ScrollElementBase)
public:
    engine::Handle<engine::CanvasGroup> canvas;
    engine::Handle<engine::Text> rankText;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> scoreText;
    engine::Handle<engine::Image> rewardBox;

    void SetIndex(int index) override;
    bool IsShown() const { return shown_; }

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
    engine::Handle<UI_EventsPlayersScrollView> list_;
    bool shown_ = false;
};

}  // namespace leaderboards

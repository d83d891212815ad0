#pragma once
// Shows one badge of the profile: its name, details, how often it was won,
// and the scores and dates of those wins, each followed by a blank. Nothing
// in the game shows badges yet.

#include "engine/core/Component.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"

namespace leaderboards {

class Badge;

class UI_BadgeDisplay : public engine::Component {
    VIALMIX_TYPE(UI_BadgeDisplay, engine::Component)
public:
    void DisplayBadge(const Badge& badge);

    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> detailsText;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Text> scoresText;
    engine::Handle<engine::Text> datesText;
    engine::Handle<engine::Image> icon;
};

}  // namespace leaderboards

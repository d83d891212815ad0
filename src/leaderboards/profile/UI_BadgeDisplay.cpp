/*
 * Fills the display from a Badge, skipping parts whose handle is empty, then switches the owning
 * object on.
 */
#include "leaderboards/profile/UI_BadgeDisplay.h"

#include "engine/core/SceneObject.h"
#include "leaderboards/online/Badge.h"

namespace leaderboards {

void UI_BadgeDisplay::DisplayBadge(const Badge& badge) {
    if (auto* t = nameText.Get()) t->text = badge.Name();
    if (auto* t = detailsText.Get()) t->text = badge.Details();
    if (auto* t = countText.Get()) t->text = std::to_string(badge.BadgesWon().size());
    // One loop builds both texts, so the nth score belongs to the nth date; without wins both stay
    // empty and the count reads 0.
    std::string scores, dates;
    for (const Badge::BadgeInfo& won : badge.BadgesWon()) {
        scores += std::to_string(won.Score) + " ";
        dates += won.Date + " ";
    }
    if (auto* t = scoresText.Get()) t->text = scores;
    if (auto* t = datesText.Get()) t->text = dates;
    if (auto* i = icon.Get()) i->sprite = badge.Icon();
    Owner()->SetActive(true);
}

}  // namespace leaderboards

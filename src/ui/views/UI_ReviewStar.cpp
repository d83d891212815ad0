/*
 * Ties a star's image to the rating event between OnEnable and OnDisable, skipping a missing event
 * or image.
 */
#include "ui/views/UI_ReviewStar.h"

#include "framework/events/IntEvent.h"

namespace ui {

VIALMIX_REGISTER_TYPE(UI_ReviewStar);

void UI_ReviewStar::OnEnable() {
    if (onStarSelected) onStarSelected->Subscribe(framework::Listener<const int&>::Bind(this, &UI_ReviewStar::OnStarSelected));
}

void UI_ReviewStar::OnDisable() {
    if (onStarSelected)
        onStarSelected->Unsubscribe(framework::Listener<const int&>::Bind(this, &UI_ReviewStar::OnStarSelected));
}

void UI_ReviewStar::OnStarSelected(int stars) {
    // With starIndex 3, a choice of 3 or 5 shows fullStar and 2 shows emptyStar.
    if (engine::Image* i = image.Get()) i->sprite = starIndex <= stars ? fullStar : emptyStar;
}

}  // namespace ui

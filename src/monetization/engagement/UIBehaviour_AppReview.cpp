#include "monetization/engagement/UIBehaviour_AppReview.h"

#include <algorithm>

#include "engine/core/RoutineScheduler.h"
#include "framework/events/IntEvent.h"
#include "framework/variables/IntVariable.h"
#include "ui/states/UISystem.h"
#include "ui/views/UI_ReviewStar.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(UIBehaviour_AppReview);

void UIBehaviour_AppReview::OnOpened() {
    Super::OnOpened();
    // Straight to the stars, not through the event: the review service would
    // take a raised 0 for a rating.
    for (ui::UI_ReviewStar* star : Owner()->GetComponentsInChildren<ui::UI_ReviewStar>(true)) star->OnStarSelected(0);
}

void UIBehaviour_AppReview::Rate(int stars) {
    if (reviewEvent) reviewEvent->Invoke(stars);
    if (!reviewPopupStars || stars < reviewPopupStars->Value()) return;
    engine::Handle<UIBehaviour_AppReview> self(this);
    engine::RoutineScheduler::Main().CallDelayed(kClearDelay, [self] {
        auto* view = self.Get();
        if (!view || !view->uiSystem) return;
        // The store's answer may have closed the popup already. Closing
        // popups that are gone, without handing the screen its focus back,
        // would leave the board under them dead.
        const auto& states = view->activeStates;
        if (std::find(states.begin(), states.end(), view->uiSystem->CurrentPopupState()) != states.end())
            view->uiSystem->OnBackAll();
    });
}

}  // namespace monetization

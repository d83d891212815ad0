#pragma once
// The rating popup and the support form of the main scene, over the screens
// and the settings panel, under the message popup: the rating popup opens on
// the state "AppReviewPopup" (the app-review service opens it), the form on
// "FeedbackPopup" (a low rating leads there). Each closes by its close button
// and the back key.

#include "engine/core/SceneObject.h"

namespace app {

void BuildAppReviewPopup(engine::SceneObject* ui);
void BuildFeedbackForm(engine::SceneObject* ui);

}  // namespace app

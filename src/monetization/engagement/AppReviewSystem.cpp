/*
 * Carries the rating prompt from its trigger to its outcome. The configuration's event calls
 * AskForReview, which schedules the popup; the chosen stars arrive at OnAppReviewStars, which
 * either opens the feedback form or starts the NativeReview routine. The persisted variables for
 * the reviewed flag and the shown levels decide whether a prompt may appear. Enable and Initialize
 * each subscribe behind a flag of their own, so repeating either adds no second listener.
 */
#include "monetization/engagement/AppReviewSystem.h"

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/ActionExtensions.h"
#include "framework/events/IntEvent.h"
#include "framework/events/SimpleEvent.h"
#include "framework/runtime/Log.h"
#include "framework/variables/BoolVariable.h"
#include "framework/variables/IntArrayVariable_Configurable.h"
#include "framework/variables/IntVariable.h"
#include "monetization/analytics/AnalyticsSystem.h"
#include "platform/StoreReview.h"
#include "ui/states/UIStateBase.h"
#include "ui/states/UISystem.h"
#include "ui/views/PlatformLinks.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(AppReviewSystem);

void AppReviewSystem::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_wasAppReviewed", wasAppReviewed);
    v.Field("_analytics", analytics);
    v.Field("_starsSelectedEvent", starsSelectedEvent);
    v.Field("_reviewPopupStars", reviewPopupStars);
    v.Field("_reviewPopupShown", reviewPopupShown);
    v.Field("_uiSystem", uiSystem);
    v.Field("_reviewAskState", reviewAskState);
    v.Field("_feedbackState", feedbackState);
    v.Field("_storeReviewAnswer", storeReviewAnswer);
}

void AppReviewSystem::Enable() {
    if (enabled_) return;
    ZamrockGameConfig_AppReview* c = config();
    // Returning before the flag is set lets a later call subscribe once the configuration and its
    // event exist.
    if (!c || !c->whenToAppear) return;
    enabled_ = true;
    c->whenToAppear->Subscribe(framework::Listener<>::Bind(this, &AppReviewSystem::AskForReview));
}

void AppReviewSystem::Initialize() {
    Base::Initialize();
    platform::StoreReview::Instance().SetAnswer(platform::StoreReviewAnswerFromName(storeReviewAnswer));
    framework::ActionExtensions::Fire(onSystemInitialized);
    if (starsSelectedEvent && !starsFollowed_) {
        starsFollowed_ = true;
        starsSelectedEvent->Subscribe(framework::Listener<const int&>::Bind(this, &AppReviewSystem::OnAppReviewStars));
    }
}

// Drops the stars listener and clears its flag, so the next Initialize subscribes again. The
// configuration's event stays followed, as `enabled_` is left alone.
void AppReviewSystem::Reset() {
    if (starsSelectedEvent && starsFollowed_)
        starsSelectedEvent->Unsubscribe(framework::Listener<const int&>::Bind(this, &AppReviewSystem::OnAppReviewStars));
    starsFollowed_ = false;
    preReviewState_ = nullptr;
    Base::Reset();
}

void AppReviewSystem::AskForReview() {
    framework::Log::Message("AskForReview");
    ZamrockGameConfig_AppReview* c = config();
    if (!c || !c->currentLevel || !c->levels || !reviewPopupShown) return;
    const int level = c->currentLevel->Value();
    // A missing reviewed variable counts as not reviewed, whereas a missing level, level list or
    // shown list ends the request above.
    if (!c->levels->Contains(level) || (wasAppReviewed && wasAppReviewed->Value())) return;
    if (reviewPopupShown->Contains(level)) return;
    reviewPopupShown->Add(level);
    engine::RoutineScheduler::Main().CallDelayed(c->delay, [this] { OpenReviewPopup(); });
}

// Skips the level list, the reviewed flag, the shown levels and the delay. It records no level
// either, so a regular prompt at the same level can still follow.
void AppReviewSystem::AskForReviewForced() { OpenReviewPopup(); }

void AppReviewSystem::OpenReviewPopup() {
    // Read before Activate, which would otherwise make the rating popup itself the state
    // remembered here.
    preReviewState_ = uiSystem ? uiSystem->CurrentState() : nullptr;
    if (reviewAskState) reviewAskState->Activate();
}

void AppReviewSystem::OnAppReviewStars(int stars) {
    framework::Log::Message("OnAppReviewStars: " + std::to_string(stars));
    // With a threshold of 4, 3 stars open the form and 4 go to the store. Without a threshold
    // variable the store branch is taken for any rating.
    if (reviewPopupStars && stars < reviewPopupStars->Value()) {
        if (feedbackState) feedbackState->Activate();
        // Back from the form goes to what lay under the rating popup.
        if (uiSystem) uiSystem->RemoveLastPopupState();
    } else {
        engine::RoutineScheduler::Main().Start(NativeReview(), kRoutineTag);
    }
    // Sent on both branches, without waiting for the store routine to finish.
    if (analytics) analytics->SendAppReviewEvent(stars);
}

// Waits for the store's request one frame at a time, so the game keeps running meanwhile. Each
// ending, including the fallback to the store page, marks the game reviewed and closes the popup.
// The request is held in a shared pointer across the waits, because LaunchReviewFlow still needs
// it afterwards.
engine::Routine AppReviewSystem::NativeReview() {
    framework::Log::Message("OpenNativeReview_Android");
    platform::StoreReview& store = platform::StoreReview::Instance();
    std::shared_ptr<platform::ReviewRequest> request = store.RequestReviewFlow();
    if (!request) {
        OpenStoreLink();
        SetAppAsReviewed();
        Close();
        co_return;
    }
    while (!request->IsDone()) co_await engine::NextFrame();
    if (request->HasError()) OpenStoreLink();
    else store.LaunchReviewFlow(*request);
    SetAppAsReviewed();
    Close();
}

void AppReviewSystem::OpenStoreLink() {
    if (ZamrockGameConfig_AppReview* c = config()) ui::PlatformLinks::OpenURL(c->StoreLink());
}

void AppReviewSystem::SetAppAsReviewed() {
    if (wasAppReviewed) wasAppReviewed->SetValue(true);
}

// Marks the game reviewed as well, so AskForReview opens nothing from then on. A low rating alone
// does not do this.
void AppReviewSystem::OnAppReviewFeedback() {
    SetAppAsReviewed();
    Close();
}

void AppReviewSystem::Close() {
    if (!uiSystem) return;
    ZamrockGameConfig_AppReview* c = config();
    // Without a configuration it goes back a single step, as with `useBack` set.
    if (!c || c->useBack) uiSystem->OnBack();
    // Every popup, and the screen below gets its focus back (a forward
    // switch to no popup would leave it without).
    else uiSystem->OnBackAll();
}

}  // namespace monetization

#pragma once
// Asks the player to rate the game at the configured levels
// ("GameConfig_AppReview"). A rating at or above the threshold starts the
// store's review flow (or opens the store page when the store gives no flow
// or an error) and marks the game reviewed, so the prompt never returns; a
// lower rating opens the feedback form in the rating popup's place and leaves
// the game unreviewed, so the next listed level asks again. Every rating is
// reported as "review".
//
// Contract (main thread):
// - AskForReview (on the configuration's `whenToAppear`, followed from load
//   while the configuration exists) opens the rating popup `delay` seconds
//   later when the current level is listed, the game is not reviewed and the
//   prompt has not been shown at that level; the level is remembered at once,
//   so a second event at the same level opens nothing.
// - OnAppReviewStars (on the stars event, from Initialize to Reset).
// - The store stand-in's answer is a setting ("_storeReviewAnswer": "success"
//   as shipped, "none" or "error"), handed to it by Initialize.

#include <string>

#include "engine/core/Routine.h"
#include "framework/systems/ZamrockSystem_Configurable.h"
#include "monetization/engagement/ZamrockGameConfig_AppReview.h"

namespace framework {
class BoolVariable;
class IntArrayVariable;
class IntEvent;
class IntVariable;
}  // namespace framework
namespace ui {
class UIStateBase;
class UISystem;
}  // namespace ui

namespace monetization {

class AnalyticsSystem;

class AppReviewSystem : public framework::ZamrockSystem_Configurable<ZamrockGameConfig_AppReview> {
    using Base = framework::ZamrockSystem_Configurable<ZamrockGameConfig_AppReview>;
    VIALMIX_TYPE(AppReviewSystem, Base)
public:
    static constexpr const char* kRoutineTag = "APP_REVIEW_TAG";

    AppReviewSystem() = default;
    explicit AppReviewSystem(std::string name) : Base(std::move(name)) {}

    std::string configName() const override { return "GameConfig_AppReview"; }
    // Data: "_wasAppReviewed", "_analytics", "_starsSelectedEvent",
    // "_reviewPopupStars", "_reviewPopupShown", "_uiSystem", "_reviewAskState",
    // "_feedbackState", "_storeReviewAnswer".
    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Enable(); }
    // For systems made in code (tests): follow the configuration's event.
    void Enable();

    void Initialize() override;
    void Reset() override;

    void AskForReview();
    void AskForReviewForced();
    void OnAppReviewStars(int stars);
    void SetAppAsReviewed();
    void OnAppReviewFeedback();
    void Close();

    ui::UIStateBase* PreReviewState() const { return preReviewState_; }

    framework::BoolVariable* wasAppReviewed = nullptr;
    AnalyticsSystem* analytics = nullptr;
    framework::IntEvent* starsSelectedEvent = nullptr;
    framework::IntVariable* reviewPopupStars = nullptr;
    framework::IntArrayVariable* reviewPopupShown = nullptr;
    ui::UISystem* uiSystem = nullptr;
    ui::UIStateBase* reviewAskState = nullptr;
    ui::UIStateBase* feedbackState = nullptr;
    std::string storeReviewAnswer = "success";

private:
    engine::Routine NativeReview();
    void OpenReviewPopup();
    void OpenStoreLink();

    ui::UIStateBase* preReviewState_ = nullptr;
    bool enabled_ = false;
    bool starsFollowed_ = false;
};

}  // namespace monetization

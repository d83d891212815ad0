/*
 * Sends a progress event when a finished level reaches the next milestone, and keeps the index of
 * that milestone in a saved-style variable.
 */
#include "monetization/analytics/reporters/ProgressCompleteEvent.h"

#include "monetization/analytics/reporters/ReportValues.h"

namespace monetization {

VIALMIX_REGISTER_TYPE(ProgressCompleteEvent);

void ProgressCompleteEvent::Enable() {
    // Runs before the guard, so empty data gets the defaults even without a level manager.
    // OnLevelEnded relies on ascending order.
    if (ranges.empty()) ranges = {10, 20, 30, 50, 100, 150, 200};
    if (subscribed_ || !levelManager) return;
    subscribed_ = levelManager;
    levelManager->OnLevelEnded += framework::Listener<>::Bind(this, &ProgressCompleteEvent::OnLevelEnded);
}

void ProgressCompleteEvent::Disable() {
    if (!subscribed_) return;
    subscribed_->OnLevelEnded -= framework::Listener<>::Bind(this, &ProgressCompleteEvent::OnLevelEnded);
    subscribed_ = nullptr;
}

void ProgressCompleteEvent::OnLevelEnded() {
    if (!playingLevel || !currentLevel || !lastProgressCompleted || ranges.empty()) return;
    const int level = currentLevel->Value();
    // Ending a level other than the current one does not count.
    if (playingLevel->Value() != level) return;
    if (level > ranges.back()) return;
    const int k = lastProgressCompleted->Value();
    if (k < 0 || k >= static_cast<int>(ranges.size())) return;
    // With the default ranges and k = 2, level 29 sends nothing and level 30 sends
    // "progress_complete_30", after which 50 is next. One call sends at most one milestone.
    if (level < ranges[k]) return;
    ReportValues::Send("progress_complete_" + std::to_string(ranges[k]));
    lastProgressCompleted->SetValue(k + 1);
}

void ProgressCompleteEvent::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_playingLevel", playingLevel);
    v.Field("_currentLevel", currentLevel);
    v.Field("_lastProgressCompleted", lastProgressCompleted);
    v.Field("_levelManager", levelManager);
    v.Field("_ranges", ranges);
}

}  // namespace monetization

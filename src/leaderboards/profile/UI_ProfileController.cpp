/*
 * Ties the panel's two subscriptions to its activation, with listening_ as the guard: a second
 * Activated adds no duplicate callback, and a second Deactivated removes nothing.
 */
#include "leaderboards/profile/UI_ProfileController.h"

#include "leaderboards/profile/UI_BadgeDisplay.h"

namespace leaderboards {

void UI_ProfileController::Activated() {
    UIBehaviour_Component::Activated();
    if (listening_) return;
    // The callbacks capture this, so Deactivated needs the kept ids to take them out again.
    statsId_ = OnStatsReceived.Add([this](const LeaderboardUserEntry& e) { StatsReceived(e); });
    loadingId_ = OnLoadingStats.Add([this] { LoadingStats(); });
    listening_ = true;
}

void UI_ProfileController::Deactivated() {
    UIBehaviour_Component::Deactivated();
    if (!listening_) return;
    OnStatsReceived.Remove(statsId_);
    OnLoadingStats.Remove(loadingId_);
    listening_ = false;
}

}  // namespace leaderboards

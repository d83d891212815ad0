/*
 * Fills the pooled rows and reports within the same call whether that happened. InitializeRows
 * installs a callback, runs the recycler's Initialize, and learns from the callback whether
 * SetElements ran meanwhile.
 */
#include "leaderboards/simulated/FakeLeaderboardScroll.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeLeaderboardScroll);

bool FakeLeaderboardScroll::InitializeRows(int totalNumberOfElements) {
    initialized_ = false;
    bool done = false;
    onElementsSet = [&done](bool ok) { done = ok; };
    VerticalRecyclerView::Initialize(totalNumberOfElements);
    // The callback refers to the local done, so it must not outlive this call, even if SetElements
    // never ran.
    onElementsSet = nullptr;
    return done;
}

void FakeLeaderboardScroll::SetElements() {
    const int count = std::min(requiredElements_, static_cast<int>(elements_.size()));
    for (int i = 0; i < count; ++i) elements_[static_cast<std::size_t>(i)]->Initialize(i);
    initialized_ = true;
    if (auto done = std::move(onElementsSet)) {
        // Cleared before the call, so the callback fires once.
        onElementsSet = nullptr;
        done(true);
    }
}

// The first match in the current row order wins.
FakeLeaderboardRow* FakeLeaderboardScroll::FindRowWithRank(int rank) const {
    for (FakeLeaderboardRow* row : elements_)
        if (row->DisplayedPosition() == rank) return row;
    return nullptr;
}

void FakeLeaderboardScroll::RefreshElements(const std::vector<FakeLeaderboardRow*>& rows) {
    elements_.assign(rows.begin(), rows.end());
}

}  // namespace leaderboards

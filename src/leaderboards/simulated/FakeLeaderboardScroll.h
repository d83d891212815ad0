#pragma once
// The simulated board's list. Initialize(n) lays the pooled rows out from
// the top and has each show its entry; it reports true once every pooled row
// does. The row animation replaces the row order after it re-indexes rows.

#include <functional>
#include <vector>

#include "leaderboards/simulated/FakeLeaderboardRow.h"
#include "leaderboards/simulated/UI_PlayersScrollView.h"

namespace leaderboards {

class FakeLeaderboardScroll : public UI_PlayersScrollView<FakeLeaderboardRow> {
    VIALMIX_TYPE(FakeLeaderboardScroll, ui::UIBehaviour_Component)
public:
    std::function<void(bool)> onElementsSet;

    // The recycler's Initialize, reporting whether every pooled row shows its entry.
    bool InitializeRows(int totalNumberOfElements);
    // The pooled row showing 0-based `rank`, or null.
    FakeLeaderboardRow* FindRowWithRank(int rank) const;
    void RefreshElements(const std::vector<FakeLeaderboardRow*>& rows);

protected:
    void SetInitialized() override {}
    void SetElements() override;
};

}  // namespace leaderboards

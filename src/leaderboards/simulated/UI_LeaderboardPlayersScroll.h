#pragma once
// The online board's recycled list. Initialize(n, done) lays the list out
// for n entries and, one pooled row after another, waits for each row to
// show its entry: the first row that fails ends it with false; all rows
// shown end it with true.

#include <functional>

#include "engine/core/Routine.h"
#include "leaderboards/simulated/UI_LeaderboardPlayer.h"
#include "leaderboards/simulated/UI_PlayersScrollView.h"

namespace leaderboards {

class UI_LeaderboardPlayersScroll : public UI_PlayersScrollView<UI_LeaderboardPlayer> {
    VIALMIX_TYPE(UI_LeaderboardPlayersScroll, ui::UIBehaviour_Component)
public:
    void Initialize(int totalNumberOfElements, std::function<void(bool)> done);
    using UI_PlayersScrollView<UI_LeaderboardPlayer>::Initialize;

    std::function<void(bool)> onElementsSet;

protected:
    // The rows report when they are shown.
    void SetInitialized() override {}
    void SetElements() override;

private:
    engine::Routine SetElementsRoutine();
    engine::RoutineHandle setting_;
};

}  // namespace leaderboards

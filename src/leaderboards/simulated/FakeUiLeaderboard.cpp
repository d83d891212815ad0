/*
 * Drives the simulated leaderboard screen through its states. The refresh event or a direct call
 * reaches Initialize, which restarts the Build routine; Build prepares the store's snapshot, waits
 * for the list's rows, has ShowEntries fill the parts and ends in SetState. The rows and displays
 * read their entries back through GetData, so the snapshot has to be taken before they are filled.
 */
#include "leaderboards/simulated/FakeUiLeaderboard.h"

#include <exception>

#include "engine/core/RoutineScheduler.h"
#include "framework/runtime/Log.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardCurrentPlayerRow.h"
#include "leaderboards/simulated/FakeLeaderboardScroll.h"
#include "leaderboards/simulated/FakeUserDisplayer.h"

namespace leaderboards {

VIALMIX_REGISTER_TYPE(FakeUiLeaderboard);

namespace {
// Its address, together with the target, identifies the listener, so OnDisable can unsubscribe
// with an empty callable.
constexpr char kRefreshTag = 0;
}  // namespace

void FakeUiLeaderboard::OnEnable() {
    if (refreshLeaderboardUI)
        refreshLeaderboardUI->Subscribe(framework::Listener<>::ForTarget(this, &kRefreshTag, [this] { Initialize(); }));
}

void FakeUiLeaderboard::OnDisable() {
    if (refreshLeaderboardUI) refreshLeaderboardUI->Unsubscribe(framework::Listener<>::ForTarget(this, &kRefreshTag, [] {}));
}

void FakeUiLeaderboard::SetState(LeaderboardState state) {
    // Stored before the groups and actions are handled, so an action that calls State already sees
    // the new state.
    data_.state = state;
    if (leaderboardState) leaderboardState->SetValue(static_cast<int>(state));
    for (const StatePart& part : states)
        if (engine::CanvasGroup* g = part.group.Get()) {
            const bool shown = part.state == state;
            g->alpha = shown ? 1.f : 0.f;
            g->interactable = g->blocksRaycasts = shown;
        }
    for (const StateEvent& e : events)
        if (e.state == state && e.action) e.action();
}

const FakeUserData* FakeUiLeaderboard::GetData(int index) const {
    if (!leaderboardCaching || index < 0) return nullptr;
    // The pointer returned below points into this snapshot, so callers should not keep it across a
    // CopyData.
    const std::vector<FakeUserData>& copy = leaderboardCaching->DataCopy();
    // The snapshot is in rank order, so the entry is usually at its index.
    if (static_cast<std::size_t>(index) < copy.size() && copy[static_cast<std::size_t>(index)].rank == index)
        return &copy[static_cast<std::size_t>(index)];
    // Reached when the slot at the index is missing or holds another rank, for example when slot 3
    // holds rank 4; then the whole snapshot is searched for rank 3.
    for (const FakeUserData& e : copy)
        if (e.rank == index) return &e;
    return nullptr;
}

const FakeUserData* FakeUiLeaderboard::GetCurrentPlayer() const {
    if (!leaderboardCaching || !leaderboardCaching->CurrentUser()) return nullptr;
    // The rank comes from the live entry but the data from the snapshot, so a change of rank shows
    // different data here until the next CopyData.
    return GetData(leaderboardCaching->CurrentUser()->rank);
}

void FakeUiLeaderboard::EnableScrollRect() {
    if (engine::ScrollRect* s = scrollRect.Get()) s->SetEnabled(true);
}

// Both turn scrolling on: the scene events that call them only ever need
// the list to move again.
void FakeUiLeaderboard::DisableScrollRect() { EnableScrollRect(); }

void FakeUiLeaderboard::Initialize() {
    engine::RoutineScheduler& scheduler = engine::RoutineScheduler::Main();
    // A build still waiting for rows is dropped, so two builds never set states in turn.
    scheduler.Stop(data_.build);
    data_.build = scheduler.Start(Build(), {}, engine::Handle<engine::Object>(this));
}

engine::Routine FakeUiLeaderboard::Build() {
    SetState(LeaderboardState::Loading);
    bool ok = false;
    try {
        if (shouldRefresh && leaderboardCaching) {
            // Ranks first, then the copy: the snapshot has to hold the new ranks, since GetData
            // looks entries up by them.
            leaderboardCaching->RefreshRanks();
            leaderboardCaching->CopyData();
        }
        if (leaderboardCaching && leaderboardCaching->GetPlayersCount() != FakeLeaderboardCaching::kNotReady) {
            // The list makes its rows when it starts (the first frame it is active).
            engine::Handle<FakeLeaderboardScroll> scroll = leaderboardScroll;
            // The wait also ends when the list is gone; ShowEntries then finds no list and returns
            // false.
            auto rowsMade = engine::WaitUntil([scroll] { return !scroll.Get() || scroll->HasRows(); });
            co_await rowsMade;
            ok = ShowEntries();
        }
    } catch (const std::exception& e) {
        framework::Log::Exception(e, "FakeUiLeaderboard");
        ok = false;
    }
    SetState(ok ? LeaderboardState::Players : LeaderboardState::Error);
}

bool FakeUiLeaderboard::ShowEntries() {
    FakeLeaderboardScroll* scroll = leaderboardScroll.Get();
    if (!scroll || !scroll->InitializeRows(leaderboardCaching->GetPlayersCount())) return false;
    FakeLeaderboardCurrentPlayerRow* player = leaderboardCurrentPlayer.Get();
    if (!player || !player->Initialize()) return false;
    bool all = true;
    // Initialize stands to the left of && so that each display still gets filled after an earlier
    // one has failed.
    for (const auto& d : userDisplayer)
        if (FakeUserDisplayer* displayer = d.Get()) all = displayer->Initialize() && all;
    if (!all) return false;
    if (engine::RectTransform* c = content.Get()) {
        const float rowHeight = fakeLeaderboardRow.Get() ? fakeLeaderboardRow->Size().y : 0.f;
        // Only y changes: a row 100 high gives 25, and without a row template it is 0.
        c->SetAnchoredPosition({c->AnchoredPosition().x, rowHeight * 0.25f});
    }
    return true;
}

}  // namespace leaderboards

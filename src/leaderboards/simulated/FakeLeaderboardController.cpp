/*
 * Applies each change of opponents' and player's scores directly to the live entries of the shared
 * store, then has the store re-rank them. A level end runs the whole chain: opponents gain points
 * and the player is put back, the store takes its snapshot, the player jumps by the band table,
 * the list is marked for saving and the animation event is raised. The two remembered entries are
 * value copies, so later changes to the live entry leave them alone. Ranks count from 0 at the
 * top, so moving up means a smaller number.
 */
#include "leaderboards/simulated/FakeLeaderboardController.h"

#include <algorithm>
#include <climits>

#include "engine/core/Random.h"
#include "framework/runtime/Log.h"
#include "gameplay/level/LevelManager.h"
#include "leaderboards/simulated/FakeLeaderboardCaching.h"
#include "leaderboards/simulated/FakeLeaderboardTimer.h"
#include "leaderboards/simulated/TimeSpanText.h"
#include "platform/AnalyticsClient.h"

namespace leaderboards {

namespace {
// Disable builds its listeners anew through this helper, so removal depends on a listener being
// matched by its object and method.
framework::Listener<> Bound(FakeLeaderboardController* c, void (FakeLeaderboardController::*op)()) {
    return framework::Listener<>::Bind(c, op);
}
}  // namespace

// As for every asset: dead listeners are skipped, and what they followed may be gone already.
FakeLeaderboardController::~FakeLeaderboardController() = default;

void FakeLeaderboardController::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_onUpdatePlayersScores", onUpdatePlayersScores);
    v.Field("_onActivateLeaderboardAnimator", onActivateLeaderboardAnimator);
    v.Field("_onLeaderboardReset", onLeaderboardReset);
    v.Field("_leaderboardCaching", leaderboardCaching);
    v.Field("_levelManager", levelManager);
    v.Field("_positionsData", positionsData);
    v.Field("_leaderboardTimer", leaderboardTimer);
    v.Field("_tutorialLevels", tutorialLevels);
    v.Field("_isFakeLeaderboard", isFakeLeaderboard);
    v.Field("_showLevelEndLeaderboard", showLevelEndLeaderboard);
    v.Field("_eventId", eventId);
    v.Field("_currentLevel", currentLevel);
    v.Field("_playingLevel", playingLevel);
    v.Field("_allowReceivingNegativeValuesFromJsonRank", allowReceivingNegativeValuesFromJsonRank);
}

// The flag makes a second call harmless; without it each handler would be subscribed twice and
// opponents would gain points twice per event.
void FakeLeaderboardController::Enable() {
    if (data_.enabled) return;
    data_.enabled = true;
    // Disable unsubscribes through these copies, so it reaches the objects that were really
    // followed even if the public fields have been reassigned since.
    data_.levelManager = levelManager;
    data_.onUpdatePlayersScores = onUpdatePlayersScores;
    data_.onLeaderboardReset = onLeaderboardReset;
    if (levelManager) levelManager->OnLevelEnded += Bound(this, &FakeLeaderboardController::PrepareLeaderboard);
    if (onUpdatePlayersScores) onUpdatePlayersScores->Subscribe(Bound(this, &FakeLeaderboardController::UpdateUsersScores));
    if (onLeaderboardReset) onLeaderboardReset->Subscribe(Bound(this, &FakeLeaderboardController::SetOldEntry));
}

void FakeLeaderboardController::Disable() {
    if (!data_.enabled) return;
    data_.enabled = false;
    if (data_.levelManager)
        data_.levelManager->OnLevelEnded -= Bound(this, &FakeLeaderboardController::PrepareLeaderboard);
    if (data_.onUpdatePlayersScores)
        data_.onUpdatePlayersScores->Unsubscribe(Bound(this, &FakeLeaderboardController::UpdateUsersScores));
    if (data_.onLeaderboardReset)
        data_.onLeaderboardReset->Unsubscribe(Bound(this, &FakeLeaderboardController::SetOldEntry));
}

// Target and MoveTo dereference the store without a check of their own, so their callers must pass
// this test first.
bool FakeLeaderboardController::Ready() const {
    return leaderboardCaching && leaderboardCaching->IsInitialized() && leaderboardCaching->CurrentUser();
}

void FakeLeaderboardController::PrepareLeaderboard() {
    if (!isFakeLeaderboard || !isFakeLeaderboard->Value()) return;
    if (!showLevelEndLeaderboard || !showLevelEndLeaderboard->Value()) return;
    if (!playingLevel || !currentLevel) return;
    const int playing = playingLevel->Value();
    if (std::find(tutorialLevels.begin(), tutorialLevels.end(), playing) != tutorialLevels.end()) return;
    // Replaying an older level leaves the board as it is.
    if (playing != currentLevel->Value()) return;
    if (!Ready()) return;
    UpdateUsersScores();
    // The snapshot has to fall between the two updates: it holds the opponents' new scores with
    // the player still at its old place. Taken after the jump, it would no longer show where the
    // move began.
    leaderboardCaching->CopyData();
    UpdateCurrentPlayer();
    // The jump writes into the live entries in place, so the list must be marked again for the
    // next save.
    leaderboardCaching->SaveCachingData();
    if (onActivateLeaderboardAnimator) onActivateLeaderboardAnimator->Invoke();
}

void FakeLeaderboardController::UpdateUsersScores() {
    if (!Ready()) return;
    FakeLeaderboardCaching& store = *leaderboardCaching;
    // Copied before any score changes, because the rank kept here is the place the player is
    // returned to at the end.
    data_.oldEntry = *store.CurrentUser();
    const int playerRank = store.CurrentUser()->rank;
    const auto& list = store.Entries();
    // Signed 64-bit arithmetic keeps a list shorter than EXTRA_USERS from wrapping around; the
    // bound turns negative and every entry is skipped. With 40 entries the bound is 25, so ranks 0
    // to 24 are real places.
    const long long firstPlaceholder = static_cast<long long>(list.size()) - FakeLeaderboardCaching::EXTRA_USERS;
    for (const auto& entry : list) {
        if (entry->rank == playerRank || entry->rank >= firstPlaceholder) continue;
        const long long gained =
            static_cast<long long>(entry->score) + engine::Random::Range(MAX_TAKE_POINTS, MAX_GIVE_POINTS);
        entry->score = static_cast<int>(std::clamp<long long>(gained, 0, INT_MAX));
    }
    // Ranking comes first because SetCurrentUserRank reads the list order and the player's present
    // rank. If a player at rank 2 with 50 points is passed by an opponent going from 48 to 58, it
    // stands at rank 3 here and is then moved back to 2.
    store.RefreshRanks();
    SetCurrentUserRank(data_.oldEntry.rank);
}

void FakeLeaderboardController::SetCurrentUserRank(int position) {
    if (!Ready()) return;
    FakeLeaderboardCaching& store = *leaderboardCaching;
    position = std::max(std::min(position, store.GetRealPlayersCount() - 1), 0);
    FakeUserData& player = *store.CurrentUser();
    if (position == player.rank) return;
    // The opponents as they would stand without the player: `position` of
    // them must end above it, the rest at or below it.
    std::vector<FakeUserData*> others;
    // The list is sorted, so this one is too, and an index in it is the opponent's rank without
    // the player. Example: for scores 70, 50, 40 and position 2, above is 50 and below is 40; the
    // player takes 40, wins that tie and stands third.
    for (const auto& e : store.Entries())
        if (e.get() != &player && e->score != FakeLeaderboardCaching::kPlaceholderScore) others.push_back(e.get());
    const auto at = static_cast<std::size_t>(position);
    FakeUserData* above = at > 0 ? others[at - 1] : nullptr;
    FakeUserData* below = at < others.size() ? others[at] : nullptr;
    if (!below) {
        // In the last real place, one point under the opponent above is enough, and a score that
        // is already lower stays. With 30 above, a player on 45 drops to 29.
        player.score = above ? std::min(player.score, above->score - 1) : player.score;
    } else if (!above || above->score > below->score) {
        player.score = below->score;  // the player wins the tie with those below
    } else {
        // Taking the score of the entry below would tie those above too and
        // land the player higher: the tied opponents above gain a point (or,
        // at the top of the range, the tied ones below lose one).
        const int tied = below->score;
        if (tied < INT_MAX) {
            // Example: opponents 70, 50, 50, 40 and position 2. The first 50 becomes 51 and the
            // player takes 50, giving 70, 51, player, 50, 40. Entries higher than the tie already
            // have at least tied + 1, so none is overtaken.
            for (std::size_t i = 0; i < at; ++i)
                if (others[i]->score == tied) others[i]->score = tied + 1;
            player.score = tied;
        } else {
            // INT_MAX cannot be raised, so the tie is split downwards; the player then shares
            // INT_MAX - 1 with the lowered entries and wins that tie.
            for (std::size_t i = at; i < others.size(); ++i)
                if (others[i]->score == tied) others[i]->score = tied - 1;
            player.score = tied - 1;
        }
    }
    store.RefreshRanks();
}

void FakeLeaderboardController::SetCurrentUserScore(int score) {
    if (leaderboardCaching) leaderboardCaching->SetCurrentUserScore(score);
}

// Runs on the store's reset event, so that the old entry describes the rebuilt list and not the
// rank and score held before it.
void FakeLeaderboardController::SetOldEntry() {
    if (leaderboardCaching && leaderboardCaching->CurrentUser()) data_.oldEntry = *leaderboardCaching->CurrentUser();
}

void FakeLeaderboardController::ResetCopy() {
    if (leaderboardCaching) leaderboardCaching->CopyData();
}

std::array<int, 2> FakeLeaderboardController::PreparePositions(PositionsData& band) {
    auto& range = band.leaderboardPositionRange;
    const bool allowNegative = allowReceivingNegativeValuesFromJsonRank;
    if (!allowNegative && range[0] < 0) {
        framework::Log::Error(INVALID_POSITION_ERROR_MESSAGE);
        range[0] = 0;
    }
    if (!allowNegative && range[1] <= 0) {
        framework::Log::Error(INVALID_POSITION_ERROR_MESSAGE);
        range[1] = 1;
    }
    // Checked last, because the corrections above can still leave the bounds reversed: without
    // negatives, [4, 0] first becomes [4, 1] and here [4, 4].
    if (range[1] < range[0]) {
        framework::Log::Error(INVALID_POSITION_ERROR_MESSAGE);
        range[1] = range[0];
    }
    // Negative bounds are lowered on this copy only; done in the table, they would sink further
    // with each call. A mixed range [-2, 3] becomes [-3, 3]. INT_MIN stays, as lowering it would
    // overflow.
    std::array<int, 2> out{range[0], range[1]};
    if (allowNegative)
        for (int& bound : out)
            if (bound < 0 && bound > INT_MIN) bound -= 1;
    return out;
}

// The upper bound is not drawn: [2, 5] gives 2, 3 or 4.
int FakeLeaderboardController::Draw(const std::array<int, 2>& range) { return engine::Random::Range(range[0], range[1]); }

// With 40 entries the last real position is 24: from 20, a jump of 5 gives 15, 30 gives 0 and -10
// gives 24. The inner max keeps the upper limit from falling below 0, which std::clamp does not
// allow.
int FakeLeaderboardController::Target(int position, long long jump) const {
    const long long last = static_cast<long long>(leaderboardCaching->Entries().size()) - FakeLeaderboardCaching::EXTRA_USERS - 1;
    return static_cast<int>(std::clamp<long long>(position - jump, 0, std::max(last, 0LL)));
}

PositionsData* FakeLeaderboardController::GetBandAtPosition(int position) {
    PositionsTable* table = positionsData ? positionsData->Table() : nullptr;
    if (!table) return nullptr;
    // Bands include their start and exclude their end, so position 10 belongs to the band starting
    // at 10, not the one ending there.
    for (PositionsData& band : *table)
        if (band.IsValid() && band.leaderboardPosition[0] <= position && position < band.leaderboardPosition[1])
            return &band;
    return nullptr;
}

// Asking for a range also corrects it in the table and may log, just as a jump does.
std::optional<std::array<int, 2>> FakeLeaderboardController::GetRangeAtPosition(int position) {
    PositionsData* band = GetBandAtPosition(position);
    if (!band) return std::nullopt;
    return PreparePositions(*band);
}

void FakeLeaderboardController::UpdateCurrentPlayer() {
    if (!Ready()) return;
    const int p = leaderboardCaching->CurrentUser()->rank;
    int t = p;
    PositionsTable* table = positionsData ? positionsData->Table() : nullptr;
    if (table && !table->empty()) {
        const int n = static_cast<int>(table->size());
        // The last band serves as default whatever positions it names, so the player's position is
        // not compared with it.
        if (PositionsData& last = (*table)[static_cast<std::size_t>(n - 1)]; last.IsValid())
            t = Target(p, Draw(PreparePositions(last)));
        for (int i = n - 2; i >= 0; --i) {
            PositionsData& band = (*table)[static_cast<std::size_t>(i)];
            if (!band.IsValid() || band.leaderboardPosition[0] > p || p >= band.leaderboardPosition[1]) continue;
            t = Target(p, Draw(PreparePositions(band)));
            break;
        }
    }
    SendProgress(p, t);
    MoveTo(t);
}

// Neither takes a snapshot nor marks the list for saving; that is left to the caller.
void FakeLeaderboardController::UpdateCurrentPlayer(int positionChange) {
    if (!Ready()) return;
    MoveTo(Target(leaderboardCaching->CurrentUser()->rank, positionChange));
}

void FakeLeaderboardController::MoveTo(int target) {
    FakeUserData& player = *leaderboardCaching->CurrentUser();
    // Example: with 90, 70, 50 and the player on 40, target 1 gives it 70 points and the place
    // above the opponent with 70. If no entry is found there, the score stays.
    if (target != player.rank)
        if (const FakeUserData* there = leaderboardCaching->GetUserAtPosition(target)) player.score = there->score;
    leaderboardCaching->RefreshRanks();
    // Copied after ranking, so it holds the rank really reached.
    data_.newEntry = player;
}

void FakeLeaderboardController::SendProgress(int start, int end) const {
    // A missing timer or variable is reported as 0, so the event is sent all the same.
    const long long remaining = leaderboardTimer ? leaderboardTimer->GetRemainingTime() : 0;
    platform::AnalyticsClient::Instance().LogEvent(
        kProgressEvent, {{"start_position", static_cast<long long>(start)},
                         {"end_position", static_cast<long long>(end)},
                         {"time_left", ConstantTimeSpanText(remaining)},
                         {"event_id", static_cast<long long>(eventId ? eventId->Value() : 0)},
                         {"user_level", static_cast<long long>(currentLevel ? currentLevel->Value() : 0)}});
}

}  // namespace leaderboards

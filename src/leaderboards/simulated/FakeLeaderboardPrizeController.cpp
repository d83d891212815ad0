/*
 * Finds the prize of a final rank by bounds-checked indexing into the prize variable's current
 * table.
 */
#include "leaderboards/simulated/FakeLeaderboardPrizeController.h"

namespace leaderboards {

void FakeLeaderboardPrizeController::Fields(engine::FieldVisitor& v) {
    Super::Fields(v);
    v.Field("_prizesVariable", prizesVariable);
}

std::optional<FakeLeaderboardPrize> FakeLeaderboardPrizeController::GetPrizeForRank(int rank) const {
    const auto table = prizesVariable ? prizesVariable->Value() : nullptr;
    // With 3 prizes, rank 2 gets the last one and rank 3 gets none.
    if (!table || rank < 0 || static_cast<std::size_t>(rank) >= table->size()) return std::nullopt;
    return (*table)[static_cast<std::size_t>(rank)];
}

}  // namespace leaderboards

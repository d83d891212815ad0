#pragma once
// Looks prizes up in the remote prize table.

#include <optional>

#include "engine/core/Asset.h"
#include "leaderboards/simulated/FakeLeaderboardPrizeConfigurable.h"

namespace leaderboards {

class FakeLeaderboardPrizeController : public engine::Asset {
    VIALMIX_TYPE(FakeLeaderboardPrizeController, engine::Asset)
public:
    // Data: "_prizesVariable".
    void Fields(engine::FieldVisitor& v) override;

    // A copy of the table's prize for the final 0-based `rank`; none when rank
    // is negative or not below the table's length (or there is no table).
    std::optional<FakeLeaderboardPrize> GetPrizeForRank(int rank) const;

    FakeLeaderboardPrizeConfigurable* prizesVariable = nullptr;
};

}  // namespace leaderboards

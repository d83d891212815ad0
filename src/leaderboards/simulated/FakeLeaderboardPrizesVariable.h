#pragma once
// The prize table: element i is the prize of the final 0-based position i;
// positions at or beyond its length win nothing. Kept whole as compact JSON.

#include <memory>
#include <vector>

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/level/OrderedRecordSerializer.h"
#include "leaderboards/simulated/FakeLeaderboardPrize.h"

namespace leaderboards {

using PrizeTable = std::vector<FakeLeaderboardPrize>;

class FakeLeaderboardPrizesVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<PrizeTable>,
                                                          gameplay::OrderedRecordSerializer<PrizeTable>> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<PrizeTable>,
                                                              gameplay::OrderedRecordSerializer<PrizeTable>>;
    VIALMIX_TYPE(FakeLeaderboardPrizesVariable, Base)
public:
    FakeLeaderboardPrizesVariable() = default;
};

}  // namespace leaderboards

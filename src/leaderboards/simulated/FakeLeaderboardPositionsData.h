#pragma once
// The level-end jump table (see PositionsData.h), kept whole as compact JSON:
// an array of bands in table order. Value() may be null before anything was set.

#include <memory>
#include <vector>

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/level/OrderedRecordSerializer.h"
#include "leaderboards/simulated/PositionsData.h"

namespace leaderboards {

using PositionsTable = std::vector<PositionsData>;

class FakeLeaderboardPositionsData
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<PositionsTable>,
                                                          gameplay::OrderedRecordSerializer<PositionsTable>> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<PositionsTable>,
                                                              gameplay::OrderedRecordSerializer<PositionsTable>>;
    VIALMIX_TYPE(FakeLeaderboardPositionsData, Base)
public:
    FakeLeaderboardPositionsData() = default;

    // The held table itself, for the range corrections that stay in it.
    PositionsTable* Table() { return StoredValue().get(); }
};

}  // namespace leaderboards

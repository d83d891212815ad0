#pragma once
// The pending prize of the last ended event: one prize object, or null (no
// record) when none is pending.

#include <memory>

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "gameplay/level/OrderedRecordSerializer.h"
#include "leaderboards/simulated/FakeLeaderboardPrize.h"

namespace leaderboards {

class PrizeVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<FakeLeaderboardPrize>,
                                                          gameplay::OrderedRecordSerializer<FakeLeaderboardPrize>> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<FakeLeaderboardPrize>,
                                                              gameplay::OrderedRecordSerializer<FakeLeaderboardPrize>>;
    VIALMIX_TYPE(PrizeVariable, Base)
public:
    PrizeVariable() = default;

    bool HasPrize() const { return Value() != nullptr; }
};

}  // namespace leaderboards

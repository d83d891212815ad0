#pragma once
// The persistent simulated leaderboard: one FakeUserDataList kept whole as
// compact JSON with its members in their fixed order (see FakeUserData.h and
// FakeUserDataListSerializer.h).
// Value() may be null before anything was stored.

#include <memory>

#include "framework/variables/ReactiveVariable_CustomSerialized.h"
#include "leaderboards/simulated/FakeUserDataListSerializer.h"

namespace leaderboards {

class LeaderboardFakeUsersVariable
    : public framework::ReactiveVariable_CustomSerialized<std::shared_ptr<FakeUserDataList>,
                                                          FakeUserDataListSerializer> {
    using Base = framework::ReactiveVariable_CustomSerialized<std::shared_ptr<FakeUserDataList>,
                                                              FakeUserDataListSerializer>;
    VIALMIX_TYPE(LeaderboardFakeUsersVariable, Base)
public:
    LeaderboardFakeUsersVariable() = default;
};

}  // namespace leaderboards

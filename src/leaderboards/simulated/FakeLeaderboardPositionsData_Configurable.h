#pragma once
// The jump table as the remote configuration delivers it under the variable's
// key. Read when enabled and on every fetch; an empty remote text keeps the
// table. Bands that are not two arrays of two integers are skipped, each
// logged; a text with no usable band (or no JSON array) is refused, logged,
// and the previous table kept.

#include "framework/variables/ConfigurableVariable.h"
#include "leaderboards/simulated/FakeLeaderboardPositionsData.h"

namespace leaderboards {

class FakeLeaderboardPositionsData_Configurable
    : public framework::ConfigurableVariable<FakeLeaderboardPositionsData> {
    using Base = framework::ConfigurableVariable<FakeLeaderboardPositionsData>;
    VIALMIX_TYPE(FakeLeaderboardPositionsData_Configurable, Base)
public:
    static constexpr const char* kRefusedMessage = "Leaderboard jump table refused, the previous one is kept: ";
    static constexpr const char* kSkippedMessage = "Leaderboard jump table: skipped ";

    FakeLeaderboardPositionsData_Configurable() = default;

    void Sync(bool activated) override;
};

}  // namespace leaderboards

#pragma once
// The prize table as the remote configuration delivers it under the
// variable's key. Read when enabled and on every fetch; an empty remote text
// keeps the table; a text that is not an array of prize objects is logged
// and the table kept.

#include "framework/variables/ConfigurableVariable.h"
#include "leaderboards/simulated/FakeLeaderboardPrizesVariable.h"

namespace leaderboards {

class FakeLeaderboardPrizeConfigurable : public framework::ConfigurableVariable<FakeLeaderboardPrizesVariable> {
    using Base = framework::ConfigurableVariable<FakeLeaderboardPrizesVariable>;
    VIALMIX_TYPE(FakeLeaderboardPrizeConfigurable, Base)
public:
    FakeLeaderboardPrizeConfigurable() = default;

    void Sync(bool) override {
        const std::string text = Client().GetValue(ConfigName());
        if (text.empty()) return;
        Guarded(text, [&] {
            auto table = GetSerializer().Deserialize(text);
            if (!table) throw std::invalid_argument("the prize table is null");
            SetValue(std::move(table));
        });
    }
};

}  // namespace leaderboards

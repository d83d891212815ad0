/*
 * Turns the remote text into the jump table. ReadJumpTable returns the table and fills the list of
 * skip reasons in one pass, and SetValue runs only once a table was accepted.
 */
#include "leaderboards/simulated/FakeLeaderboardPositionsData_Configurable.h"

#include "framework/runtime/Log.h"

namespace leaderboards {

void FakeLeaderboardPositionsData_Configurable::Sync(bool) {
    const std::string text = Client().GetValue(ConfigName());
    if (text.empty()) return;
    std::vector<std::string> skipped;
    auto table = ReadJumpTable(text, skipped);
    for (const std::string& why : skipped) framework::Log::Warning(std::string(kSkippedMessage) + why);
    if (!table) {
        // The skip reasons are already logged here, so a text refused because all its bands were
        // skipped leaves both kinds of warning.
        framework::Log::Warning(std::string(kRefusedMessage) + ConfigName() + " (\"" + text +
                                "\"): no band of two arrays of two integers");
        return;
    }
    SetValue(std::make_shared<PositionsTable>(std::move(*table)));
}

}  // namespace leaderboards

#pragma once
// One band of the level-end jump table: players at 0-based positions p with
// leaderboardPosition[0] <= p < leaderboardPosition[1] jump up by a number of
// places drawn from leaderboardPositionRange[0] inclusive to [1] exclusive.
// Stored form: {"leaderboardPosition":[lo,hi],"leaderboardPositionRange":[r0,r1]}.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace leaderboards {

class PositionsData {
public:
    PositionsData() = default;
    PositionsData(std::vector<int> position, std::vector<int> range)
        : leaderboardPosition(std::move(position)), leaderboardPositionRange(std::move(range)) {}

    // Both arrays hold exactly two numbers.
    bool IsValid() const { return leaderboardPosition.size() == 2 && leaderboardPositionRange.size() == 2; }

    std::vector<int> leaderboardPosition;
    std::vector<int> leaderboardPositionRange;
};

void to_json(nlohmann::ordered_json& j, const PositionsData& d);
void from_json(const nlohmann::ordered_json& j, PositionsData& d);

// Reads a remote jump table: the bands of `text` whose two members are arrays
// of exactly two integers, in table order. Every other band is skipped and
// described in `skipped`. None when `text` is not a JSON array or holds no
// such band (the caller keeps its table; `skipped` still says why for each band).
std::optional<std::vector<PositionsData>> ReadJumpTable(const std::string& text, std::vector<std::string>& skipped);

}  // namespace leaderboards

/*
 * Converts jump-table bands to and from JSON, with two readers of different strictness.
 * ReadJumpTable checks each band through Pair and reports the ones it drops, so one bad band does
 * not cost the rest of the table. The from_json overload checks no lengths, so its callers need
 * IsValid.
 */
#include "leaderboards/simulated/PositionsData.h"

#include <limits>

namespace leaderboards {

namespace {
// Two integers, or none.
std::optional<std::vector<int>> Pair(const nlohmann::ordered_json& band, const char* key) {
    const auto it = band.find(key);
    if (it == band.end() || !it->is_array() || it->size() != 2) return std::nullopt;
    std::vector<int> out;
    for (const auto& n : *it) {
        if (!n.is_number_integer()) return std::nullopt;
        // Read wide first so the range can be tested before narrowing: 2147483648 is refused here
        // instead of turning into a different int.
        const auto wide = n.get<long long>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return std::nullopt;
        out.push_back(static_cast<int>(wide));
    }
    return out;
}
}  // namespace

void to_json(nlohmann::ordered_json& j, const PositionsData& d) {
    j = nlohmann::ordered_json::object();
    j["leaderboardPosition"] = d.leaderboardPosition;
    j["leaderboardPositionRange"] = d.leaderboardPositionRange;
}

void from_json(const nlohmann::ordered_json& j, PositionsData& d) {
    // A missing key leaves the member as it was, so reading into a filled object keeps its old
    // values.
    if (auto it = j.find("leaderboardPosition"); it != j.end()) it->get_to(d.leaderboardPosition);
    if (auto it = j.find("leaderboardPositionRange"); it != j.end()) it->get_to(d.leaderboardPositionRange);
}

std::optional<std::vector<PositionsData>> ReadJumpTable(const std::string& text, std::vector<std::string>& skipped) {
    // With exceptions off, malformed text comes back as a discarded value, tested next.
    const auto table = nlohmann::ordered_json::parse(text, nullptr, false);
    if (table.is_discarded() || !table.is_array()) return std::nullopt;
    std::vector<PositionsData> bands;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto& band = table[i];
        std::optional<std::vector<int>> position, range;
        if (band.is_object()) {
            position = Pair(band, "leaderboardPosition");
            range = Pair(band, "leaderboardPositionRange");
        }
        if (!position || !range) {
            // The index counts bands in the source table, so it stays right after earlier skips.
            skipped.push_back("band " + std::to_string(i) + " (" + band.dump() +
                              ") does not hold two arrays of two integers");
            continue;
        }
        bands.emplace_back(std::move(*position), std::move(*range));
    }
    if (bands.empty()) return std::nullopt;
    return bands;
}

}  // namespace leaderboards

/*
 * Converts a prize to and from ordered JSON, writing the members in a fixed order so that equal
 * prizes give equal text.
 */
#include "leaderboards/simulated/FakeLeaderboardPrize.h"

#include <stdexcept>

namespace leaderboards {

void to_json(nlohmann::ordered_json& j, const FakeLeaderboardPrize& p) {
    j = nlohmann::ordered_json::object();
    j["coins"] = p.coins;
    j["hints"] = p.hints;
    j["undos"] = p.undos;
    j["inversions"] = p.inversions;
    j["extraBottles"] = p.extraBottles;
}

void from_json(const nlohmann::ordered_json& j, FakeLeaderboardPrize& p) {
    if (!j.is_object()) throw std::invalid_argument("a leaderboard prize is not a JSON object");
    // Reset first, so a reused target keeps no old amount for an absent member: {"coins":5} reads
    // as 5 coins and 0 of the rest, whatever p held.
    p = FakeLeaderboardPrize{};
    if (auto it = j.find("coins"); it != j.end()) it->get_to(p.coins);
    if (auto it = j.find("hints"); it != j.end()) it->get_to(p.hints);
    if (auto it = j.find("undos"); it != j.end()) it->get_to(p.undos);
    if (auto it = j.find("inversions"); it != j.end()) it->get_to(p.inversions);
    if (auto it = j.find("extraBottles"); it != j.end()) it->get_to(p.extraBottles);
}

}  // namespace leaderboards

/*
 * Ranks weight sets by their measured pours and time, and converts the collection to and from
 * JSON. Min relies on ComparesBelow and falls back to a plain ordering when that relation yields
 * no winner. FromJson accepts what ToJson writes and reports the first problem it meets.
 */
#include "gameplay/solver/HeuristicAdjustment.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace gameplay {

bool HeuristicAdjustment::ComparesBelow(const HeuristicAdjustment& other) const {
    // Time matters only when the moves are within 0.1. With 20.00 moves in 3 s against 20.05 in 2
    // s, neither is below the other: the first is slower and the second has more moves.
    return moves <= other.moves && (std::fabs(moves - other.moves) > 0.1f || duration <= other.duration);
}

std::optional<HeuristicAdjustment> HeuristicAdjustmentSet::Min() const {
    if (items_.empty()) return std::nullopt;
    // A single set wins without any comparison. Identical sets compare below each other, so the
    // earliest of them is returned.
    for (size_t i = 0; i < items_.size(); ++i) {
        bool belowAll = true;
        for (size_t j = 0; j < items_.size() && belowAll; ++j)
            if (i != j && !items_[i].ComparesBelow(items_[j])) belowAll = false;
        if (belowAll) return items_[i];
    }
    // Reached for a pair such as 20.00 moves in 3 s and 20.05 in 2 s, where the first wins here on
    // moves. The strict comparisons keep the earlier set on a full tie.
    size_t best = 0;
    for (size_t i = 1; i < items_.size(); ++i) {
        const auto& a = items_[i];
        const auto& b = items_[best];
        if (a.moves < b.moves || (a.moves == b.moves && a.duration < b.duration)) best = i;
    }
    return items_[best];
}

std::string HeuristicAdjustmentSet::ToJson() const {
    // Made an array from the start, so an empty collection is written as [] and not as null, which
    // FromJson would refuse.
    nlohmann::json arr = nlohmann::json::array();
    for (const auto& a : items_)
        arr.push_back({{"moves", a.moves},
                       {"duration", a.duration},
                       {"hasSameColor", a.hasSameColor},
                       {"hasOtherColor", a.hasOtherColor},
                       {"splitColor", a.splitColor},
                       {"firstBottleEmptiness", a.firstBottleEmptiness},
                       {"positionPriority", a.positionPriority}});
    return arr.dump();
}

std::optional<HeuristicAdjustmentSet> HeuristicAdjustmentSet::FromJson(std::string_view text, std::string* error) {
    auto fail = [&](std::string message) -> std::optional<HeuristicAdjustmentSet> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fail("heuristic weight sets: not valid JSON");
    if (!doc.is_array()) return fail("heuristic weight sets: expected a JSON array");
    HeuristicAdjustmentSet set;
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& o = doc[i];
        const std::string where = "heuristic weight set " + std::to_string(i) + ": ";
        if (!o.is_object()) return fail(where + "not an object");
        HeuristicAdjustment a;
        for (auto [name, target] : {std::pair{"moves", &a.moves}, std::pair{"duration", &a.duration}}) {
            // The presence test must come first, since indexing a const object by a missing key is
            // not allowed. Whole numbers pass too, so 12 is read as 12.0.
            if (!o.contains(name) || !o[name].is_number()) return fail(where + "missing number \"" + name + "\"");
            *target = o[name].get<float>();
        }
        for (auto [name, target] : {std::pair{"hasSameColor", &a.hasSameColor},
                                    std::pair{"hasOtherColor", &a.hasOtherColor},
                                    std::pair{"splitColor", &a.splitColor},
                                    std::pair{"firstBottleEmptiness", &a.firstBottleEmptiness}}) {
            // Stricter than the test above: 3 is accepted, but 3.0 is a floating-point value in
            // JSON and is refused.
            if (!o.contains(name) || !o[name].is_number_integer())
                return fail(where + "missing integer \"" + name + "\"");
            *target = o[name].get<int>();
        }
        const auto it = o.find("positionPriority");
        if (it == o.end() || !it->is_array() || it->size() != 4)
            return fail(where + "\"positionPriority\" must be an array of 4 integers");
        for (size_t k = 0; k < 4; ++k) {
            if (!(*it)[k].is_number_integer()) return fail(where + "\"positionPriority\" must hold integers");
            a.positionPriority[k] = (*it)[k].get<int>();
        }
        // Reached only when all fields of this entry were read. A later failure returns nullopt
        // and drops the local collection along with the entries added so far.
        set.Add(a);
    }
    return set;
}

}  // namespace gameplay

#pragma once
// A set of weights for the solver's move priority, and the collection of them
// that the tuning tool fills and live solves pick the best from.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gameplay {

struct HeuristicAdjustment {
    // Quality measures written by the tuning tool; not used by the priority.
    float moves = 0;     // solution moves per level
    float duration = 0;  // solving seconds per level
    int hasSameColor = 0;
    int hasOtherColor = 0;
    int splitColor = 0;
    int firstBottleEmptiness = 0;
    std::array<int, 4> positionPriority{};

    // a below b: a.moves <= b.moves and (they differ by more than 0.1 or
    // a.duration <= b.duration). Never "equal"; not a strict weak ordering
    // (two sets may each compare above the other), so never use it as the
    // comparator of an ordered container.
    bool ComparesBelow(const HeuristicAdjustment& other) const;

    friend bool operator==(const HeuristicAdjustment&, const HeuristicAdjustment&) = default;
};

// Weight sets in insertion order; every set added is kept, identical ones too.
class HeuristicAdjustmentSet {
public:
    void Add(const HeuristicAdjustment& a) { items_.push_back(a); }
    const std::vector<HeuristicAdjustment>& Items() const { return items_; }
    bool Empty() const { return items_.empty(); }

    // The smallest set: the first (in insertion order) that compares below
    // every other; when no set does (the relation has cycles), the one with
    // the least moves, then the least duration, the earliest on ties.
    // nullopt when empty.
    std::optional<HeuristicAdjustment> Min() const;

    // JSON array of objects with the fields "moves", "duration",
    // "hasSameColor", "hasOtherColor", "splitColor", "firstBottleEmptiness",
    // "positionPriority" (4 ints).
    std::string ToJson() const;
    // nullopt, with `error` set, on malformed text or a missing or mistyped
    // field; nothing is partially read.
    static std::optional<HeuristicAdjustmentSet> FromJson(std::string_view text, std::string* error = nullptr);

private:
    std::vector<HeuristicAdjustment> items_;
};

}  // namespace gameplay

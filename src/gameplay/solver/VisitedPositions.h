#pragma once
// The positions a search has entered, compared as multisets of bottles.
// Hashing a canonical key (the sorted bottle encodings) answers the same
// question as scanning every stored position by unordered matching, in O(1).

#include "gameplay/solver/SolverHelper.h"

#include <string>
#include <unordered_set>

namespace gameplay {

class VisitedPositions {
public:
    void Add(const Grid& grid) {
        SolverHelper::PositionKey(grid, scratch_);
        keys_.insert(scratch_);
    }
    // Some stored position is unordered-equal to `grid`.
    bool Contains(const Grid& grid) {
        SolverHelper::PositionKey(grid, scratch_);
        return keys_.count(scratch_) != 0;
    }
    size_t Size() const { return keys_.size(); }
    // Rough heap use, for the benchmark.
    size_t ApproximateBytes() const {
        return keys_.bucket_count() * sizeof(void*) + keys_.size() * (sizeof(std::u16string) + 2 * sizeof(void*)) +
               (keys_.empty() ? 0 : keys_.size() * keys_.begin()->capacity() * sizeof(char16_t));
    }

private:
    std::unordered_set<std::u16string> keys_;
    std::u16string scratch_;
};

}  // namespace gameplay

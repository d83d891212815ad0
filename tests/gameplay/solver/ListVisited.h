#pragma once
// The visited collection as a plain list scanned in full by unordered
// matching: the reference the hashed set is checked against, and the
// benchmark's baseline. Not used by game code.

#include "gameplay/solver/SolverHelper.h"

#include <vector>

namespace gameplay::testing {

class ListVisited {
public:
    void Add(const Grid& grid) { positions_.push_back(grid); }
    bool Contains(const Grid& grid) const {
        for (const Grid& p : positions_)
            if (SolverHelper::IsSamePosition(grid, p)) return true;
        return false;
    }
    size_t Size() const { return positions_.size(); }

private:
    std::vector<Grid> positions_;
};

}  // namespace gameplay::testing

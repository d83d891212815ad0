#pragma once
// The simulated leaderboard as stored: {"usersList":[entry, ...]} in list
// order. Entries are shared objects so the store's player entry stays the very
// object inside the list while the list is re-sorted.

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "leaderboards/simulated/FakeUserData.h"

namespace leaderboards {

class FakeUserDataList {
public:
    FakeUserDataList() = default;
    // A deep copy: the copy's entries are new objects (the stored variable's
    // default must never share entries with the live list).
    FakeUserDataList(const FakeUserDataList& other);
    FakeUserDataList& operator=(const FakeUserDataList& other);

    std::vector<std::shared_ptr<FakeUserData>> usersList;
};

// A null entry in the text is dropped.
void from_json(const nlohmann::ordered_json& j, FakeUserDataList& list);

}  // namespace leaderboards

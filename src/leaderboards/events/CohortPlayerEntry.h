#pragma once
// One player of a cohort as the events backend lists them: the user id, the
// score and the player's record (texts by field name, "username" among them).

#include <map>
#include <string>

namespace leaderboards {

struct CohortPlayerEntry {
    std::string user;
    int score = 0;
    std::map<std::string, std::string> data;

    // The record's field, or the empty text when the record lacks it.
    std::string GetUserData(const std::string& fieldName) const {
        const auto found = data.find(fieldName);
        return found == data.end() ? std::string() : found->second;
    }
};

}  // namespace leaderboards

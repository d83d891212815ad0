#pragma once
// A typed board entry. Kept for callers that want the score as a number;
// nothing in the game builds one yet.

#include <map>
#include <string>
#include <utility>

namespace leaderboards {

template <class T>
class LeaderboardEntry {
public:
    LeaderboardEntry(int rank, std::string user, T score, std::map<std::string, std::string> data)
        : rank(rank), user(std::move(user)), score(std::move(score)), data(std::move(data)) {}

    int rank;
    std::string user;
    T score;
    std::map<std::string, std::string> data;
};

}  // namespace leaderboards

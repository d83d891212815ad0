#pragma once
// Reads a range of ranks: POST "leaderboard/getBetween" with a
// GetPlayersByRankDataValidator body. A 200 whose body is a JSON array of
// well-formed entries gives (200, the entries); any other 200 body gives
// (-4, none) and the error "Error parsing data: <why> -> ".

#include <vector>

#include "leaderboards/online/LeaderboardRequest.h"
#include "leaderboards/online/LeaderboardUserEntry.h"

namespace leaderboards {

using LeaderboardUserEntries = std::optional<std::vector<LeaderboardUserEntry>>;

class GetPlayersByRankRequest : public LeaderboardRequest<LeaderboardUserEntries> {
public:
    static constexpr const char* PARSE_ERROR_PREFIX = "Error parsing data: ";

    GetPlayersByRankRequest(const std::string& endpointPrefix, std::string session, const services::RequestBody& body,
                            Callback callback);
    void OnSuccess(services::IWebRequestProcessor& processor, float requestTime) override;

    // The entries of an answer body; none with `error` set when it is not an
    // array of entries.
    static LeaderboardUserEntries Read(const std::string& body, std::string& error);
};

}  // namespace leaderboards

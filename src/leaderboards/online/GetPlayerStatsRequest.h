#pragma once
// Reads one player's entry: POST "leaderboard/{id}" with a
// GetPlayerStatsDataValidator body. A 200 whose body is one well-formed entry
// object gives (200, the entry); any other 200 body gives (-4, none) quietly.

#include "leaderboards/online/LeaderboardRequest.h"
#include "leaderboards/online/LeaderboardUserEntry.h"

namespace leaderboards {

class GetPlayerStatsRequest : public LeaderboardRequest<std::optional<LeaderboardUserEntry>> {
public:
    GetPlayerStatsRequest(const std::string& endpointPrefix, std::string_view playerId, std::string session,
                          const services::RequestBody& body, Callback callback);
    void OnSuccess(services::IWebRequestProcessor& processor, float requestTime) override;
};

}  // namespace leaderboards

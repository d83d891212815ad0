#pragma once
// Sets a player's score: POST "leaderboard/{id}/setPoints" with a
// SetPointsDataValidator body; a 200 gives (200, true), the rest false.

#include "leaderboards/online/LeaderboardRequest.h"

namespace leaderboards {

class SetPointsRequest : public PointsRequest {
public:
    SetPointsRequest(const std::string& endpointPrefix, std::string_view playerId, std::string session,
                      const services::RequestBody& body, Callback callback)
        : PointsRequest(services::RequestType::SetPointsToPlayer, endpointPrefix, playerId, std::move(session), body,
                        std::move(callback)) {}
};

}  // namespace leaderboards

#pragma once
// Adds points to a player's score: POST "leaderboard/{id}/givePoints" with a
// GivePointsDataValidator body; a 200 gives (200, true), the rest false.

#include "leaderboards/online/LeaderboardRequest.h"

namespace leaderboards {

class GivePointsRequest : public PointsRequest {
public:
    GivePointsRequest(const std::string& endpointPrefix, std::string_view playerId, std::string session,
                      const services::RequestBody& body, Callback callback)
        : PointsRequest(services::RequestType::GivePointsToPlayer, endpointPrefix, playerId, std::move(session), body,
                        std::move(callback)) {}
};

}  // namespace leaderboards

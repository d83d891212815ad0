#pragma once
// Counts a board's players: POST "leaderboard/countPlayers" with a
// CountPlayersDataValidator body. A 200 whose whole body is a decimal 32-bit
// integer gives (200, that number); a 200 with any other body gives (-4, -1),
// so an unreadable answer is never taken for an empty board. Everything else
// gives -1.

#include "leaderboards/online/LeaderboardRequest.h"

namespace leaderboards {

class CountPlayersRequest : public LeaderboardRequest<int> {
public:
    CountPlayersRequest(const std::string& endpointPrefix, std::string session, const services::RequestBody& body,
                        Callback callback);
    void OnSuccess(services::IWebRequestProcessor& processor, float requestTime) override;
};

}  // namespace leaderboards

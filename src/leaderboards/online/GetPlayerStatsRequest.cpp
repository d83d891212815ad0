/*
 * Posts the read of one player's entry and gives the callback either the parsed entry or the
 * unreadable result.
 */
#include "leaderboards/online/GetPlayerStatsRequest.h"

namespace leaderboards {

GetPlayerStatsRequest::GetPlayerStatsRequest(const std::string& endpointPrefix, std::string_view playerId,
                                             std::string session, const services::RequestBody& body,
                                             Callback callback)
    : LeaderboardRequest(services::RequestType::GetPlayerStats, endpointPrefix, playerId, std::move(session), body,
                         std::move(callback), std::nullopt) {}

void GetPlayerStatsRequest::OnSuccess(services::IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnSuccess(processor, requestTime);
    const auto parsed = engine::Json::Parse(processor.GetResponseBody());
    std::string error;
    // FromJson runs only on a body that parsed. Broken JSON and a malformed entry both end as the
    // same empty optional; the reason in error is not passed on or logged.
    auto entry = parsed.ok ? LeaderboardUserEntry::FromJson(parsed.value, error) : std::nullopt;
    if (entry)
        GiveSuccess(std::move(entry));
    else
        GiveUnreadable();
}

}  // namespace leaderboards

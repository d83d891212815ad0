/*
 * Posts the count call and turns its text answer into an int, with -1 handed to the base
 * constructor as the value for failures.
 */
#include "leaderboards/online/CountPlayersRequest.h"

#include <limits>

#include "engine/io/Culture.h"

namespace leaderboards {

CountPlayersRequest::CountPlayersRequest(const std::string& endpointPrefix, std::string session,
                                         const services::RequestBody& body, Callback callback)
    : LeaderboardRequest(services::RequestType::CountPlayers, endpointPrefix, std::nullopt, std::move(session), body,
                         std::move(callback), -1) {}

void CountPlayersRequest::OnSuccess(services::IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnSuccess(processor, requestTime);
    long long count = 0;
    // Parsed in 64 bits and range-checked before the cast, so 2147483648 ends as unreadable and
    // does not wrap to a negative count. The parse comes first in the condition because count
    // means nothing until it succeeds.
    if (engine::Culture::Current().TryParseInteger(processor.GetResponseBody(), count) &&
        count >= std::numeric_limits<std::int32_t>::min() && count <= std::numeric_limits<std::int32_t>::max())
        GiveSuccess(static_cast<int>(count));
    else
        GiveUnreadable();
}

}  // namespace leaderboards

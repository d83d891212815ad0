/*
 * Posts the read of a rank range and passes the answer through Read, whose result, the full list
 * or none with a reason, decides between GiveSuccess and a logged GiveUnreadable.
 */
#include "leaderboards/online/GetPlayersByRankRequest.h"

#include "framework/runtime/Log.h"

namespace leaderboards {

GetPlayersByRankRequest::GetPlayersByRankRequest(const std::string& endpointPrefix, std::string session,
                                                 const services::RequestBody& body, Callback callback)
    : LeaderboardRequest(services::RequestType::GetPlayersByRank, endpointPrefix, std::nullopt, std::move(session),
                         body, std::move(callback), std::nullopt) {}

LeaderboardUserEntries GetPlayersByRankRequest::Read(const std::string& body, std::string& error) {
    const auto parsed = engine::Json::Parse(body);
    if (!parsed.ok) {
        error = parsed.error;
        return std::nullopt;
    }
    if (!parsed.value.is_array()) {
        error = "the answer is not a JSON array";
        return std::nullopt;
    }
    std::vector<LeaderboardUserEntry> entries;
    entries.reserve(parsed.value.size());
    for (const auto& item : parsed.value) {
        auto entry = LeaderboardUserEntry::FromJson(item, error);
        // One bad item discards the whole list: if the second of three is malformed, the first is
        // dropped too and the third is not looked at. The caller gets error as FromJson left it.
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    // An empty array arrives here as a present but empty list, which OnSuccess reports as a
    // success and not as unreadable.
    return entries;
}

void GetPlayersByRankRequest::OnSuccess(services::IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnSuccess(processor, requestTime);
    std::string error;
    auto entries = Read(processor.GetResponseBody(), error);
    if (!entries) {
        // C++ has no stack trace to give after the arrow.
        framework::Log::Error(PARSE_ERROR_PREFIX + error + " -> ");
        GiveUnreadable();
        return;
    }
    GiveSuccess(std::move(entries));
}

}  // namespace leaderboards

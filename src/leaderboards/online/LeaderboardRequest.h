#pragma once
// The shared shape of the board calls: an authenticated request to a path of
// the leaderboard service that hands exactly one LeaderboardResponse<T> to its
// callback. A 404 gives (404, none), any other non-200 status (status, none),
// a request error (its status: -1 cancelled, -2 no connection, -3 protocol
// error, ...) and none; each subclass reads its own 200 answer. Every hook
// runs the base hook first, so a 401 also fires the class-wide unauthorised
// event. An absent callback is skipped.
//
// A player id goes into the path as one percent-encoded segment, so "/" or
// "?" in it cannot change the endpoint; an id that cannot be a segment ("",
// ".", "..") makes the request misformed, and it fails without being sent.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "leaderboards/online/LeaderboardResponse.h"
#include "services/backend/AbstractRequestError.h"
#include "services/backend/Endpoints.h"
#include "services/backend/ResponseStatusCodes.h"
#include "services/backend/RestAuthenticatedRequest.h"

namespace leaderboards {

template <class T>
class LeaderboardRequest : public services::RestAuthenticatedRequest {
public:
    using Response = LeaderboardResponse<T>;
    using Callback = std::function<void(const Response&)>;

    void OnEmpty(services::IWebRequestProcessor& processor, float requestTime) override {
        RestAuthenticatedRequest::OnEmpty(processor, requestTime);
        Give(static_cast<int>(services::ResponseStatusCodes::NotFound), none_);
    }
    void OnFail(services::IWebRequestProcessor& processor, float requestTime) override {
        RestAuthenticatedRequest::OnFail(processor, requestTime);
        Give(processor.GetStatusCode(), none_);
    }
    void OnError(const services::AbstractRequestError& error) override {
        RestAuthenticatedRequest::OnError(error);
        Give(static_cast<int>(error.GetResponseStatus()), none_);
    }
    using RestAuthenticatedRequest::OnError;

protected:
    LeaderboardRequest(services::RequestType type, const std::string& endpointPrefix,
                       std::optional<std::string_view> playerId, std::string session,
                       const services::RequestBody& body, Callback callback, T none)
        : RestAuthenticatedRequest(services::EngineHTTPMethods::Post,
                                   services::Endpoints::GetEndpoint(endpointPrefix, type), std::move(session),
                                   nullptr, &body),
          callback_(std::move(callback)),
          none_(std::move(none)) {
        if (playerId) SetPlayerUrl(services::Endpoints::GetEndpoint(endpointPrefix, type), *playerId);
    }

    void Give(int code, T data) const {
        if (callback_) callback_(Response(code, std::move(data)));
    }
    void GiveSuccess(T data) const { Give(static_cast<int>(services::ResponseStatusCodes::Ok), std::move(data)); }
    void GiveUnreadable() const { Give(static_cast<int>(services::ResponseStatusCodes::ErrorParsing), none_); }

private:
    Callback callback_;
    T none_;
};

}  // namespace leaderboards

namespace leaderboards {

// The two score writes: a 200 gives (200, true).
class PointsRequest : public LeaderboardRequest<bool> {
public:
    void OnSuccess(services::IWebRequestProcessor& processor, float requestTime) override {
        RestAuthenticatedRequest::OnSuccess(processor, requestTime);
        GiveSuccess(true);
    }

protected:
    PointsRequest(services::RequestType type, const std::string& endpointPrefix, std::string_view playerId,
                  std::string session, const services::RequestBody& body, Callback callback)
        : LeaderboardRequest(type, endpointPrefix, playerId, std::move(session), body, std::move(callback), false) {}
};

}  // namespace leaderboards

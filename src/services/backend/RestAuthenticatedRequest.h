#pragma once
// A request that carries a bearer session and routes its outcome to four
// hooks: 200 to OnSuccess, 404 to OnEmpty, any other status to OnFail (401
// also fires OnUnauthorizedExceptionEvent), and every error to OnError. Every
// backend request derives from it.
//
// Setting Session writes "Content-Type: application/json", an empty
// "User-Agent" and "Authorization: Bearer <token>", replacing earlier values.
// The token is never logged: ToString shows "Bearer ***".

#include <string>

#include "engine/core/CallbackList.h"
#include "services/backend/RestRequest.h"

namespace services {

class RestAuthenticatedRequest : public RestRequest {
public:
    static constexpr const char* BEARER_PREFIX = "Bearer ";

    RestAuthenticatedRequest(EngineHTTPMethods method, std::string url, std::string session,
                             const RequestHeaders* headers = nullptr, const RequestBody* body = nullptr);

    const std::string& Session() const { return session_; }
    void SetSession(std::string token);

    virtual void OnSuccess(IWebRequestProcessor& processor, float requestTime);
    virtual void OnEmpty(IWebRequestProcessor& processor, float requestTime);
    virtual void OnFail(IWebRequestProcessor& processor, float requestTime);
    virtual void OnError(const AbstractRequestError& error);
    using RestRequest::OnError;

    // Any authenticated request answered 401. Nothing in the game listens yet.
    static engine::CallbackList<>& OnUnauthorizedExceptionEvent();

private:
    std::string session_;
};

}  // namespace services

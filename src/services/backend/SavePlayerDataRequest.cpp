/*
 * Reports completion and nothing more: the four outcomes all end in Done, so the caller cannot
 * tell a saved copy from a failed one. The base hook runs before it in each, which keeps the
 * unauthorized event on a 401 ahead of the callback.
 */
#include "services/backend/SavePlayerDataRequest.h"

#include "services/backend/Endpoints.h"

namespace services {

// The body is copied by the base, so it may change or go away once the constructor returns. An
// empty onCompletion is allowed, as Done checks it.
SavePlayerDataRequest::SavePlayerDataRequest(const std::string& endpointPrefix, std::string session,
                                             const RequestBody& body, std::function<void()> onCompletion)
    : RestAuthenticatedRequest(EngineHTTPMethods::Post, Endpoints::GetEndpoint(endpointPrefix, RequestType::SavePlayerData),
                               std::move(session), nullptr, &body),
      callback_(std::move(onCompletion)) {}

void SavePlayerDataRequest::Done() const {
    if (callback_) callback_();
}

void SavePlayerDataRequest::OnSuccess(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnSuccess(processor, requestTime);
    Done();
}

void SavePlayerDataRequest::OnEmpty(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnEmpty(processor, requestTime);
    Done();
}

void SavePlayerDataRequest::OnFail(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnFail(processor, requestTime);
    Done();
}

void SavePlayerDataRequest::OnError(const AbstractRequestError& error) {
    RestAuthenticatedRequest::OnError(error);
    Done();
}

}  // namespace services

/*
 * Binds the status routing of RestRequest to virtual hooks once, in the constructor, so subclasses
 * override hooks instead of registering handlers. The base hooks do nothing except OnFail, which
 * raises the process-wide event on a 401; an override has to call it to keep that.
 */
#include "services/backend/RestAuthenticatedRequest.h"

#include "services/backend/ResponseStatusCodes.h"

namespace services {

RestAuthenticatedRequest::RestAuthenticatedRequest(EngineHTTPMethods method, std::string url, std::string session,
                                                   const RequestHeaders* headers, const RequestBody* body)
    : RestRequest(method, std::move(url), headers, body) {
    SetSession(std::move(session));
    // Virtual calls at outcome time, so a subclass's hooks get them.
    On([this](IWebRequestProcessor& p, float t) { OnSuccess(p, t); }, static_cast<int>(ResponseStatusCodes::Ok));
    On([this](IWebRequestProcessor& p, float t) { OnEmpty(p, t); }, static_cast<int>(ResponseStatusCodes::NotFound));
    // Catches the statuses without a handler of their own: 401 and 500 come here, 200 and 404 do
    // not.
    Default([this](IWebRequestProcessor& p, float t) { OnFail(p, t); });
    // The qualified call registers a listener; the OnError inside the lambda is the virtual hook.
    RestRequest::OnError([this](const AbstractRequestError& e) { OnError(e); });
}

void RestAuthenticatedRequest::SetSession(std::string token) {
    headerDictionary.Set("Content-Type", EngineWebRequestProcessor::JSON_CONTENT_TYPE);
    headerDictionary.Set("User-Agent", "");
    headerDictionary.Set(std::string(AUTHORIZATION_HEADER), BEARER_PREFIX + token);
    // Moved last, because the Authorization line above still reads the token.
    session_ = std::move(token);
}

void RestAuthenticatedRequest::OnSuccess(IWebRequestProcessor&, float) {}

void RestAuthenticatedRequest::OnEmpty(IWebRequestProcessor&, float) {}

void RestAuthenticatedRequest::OnFail(IWebRequestProcessor& processor, float) {
    if (processor.GetStatusCode() == static_cast<int>(ResponseStatusCodes::Unauthorized))
        OnUnauthorizedExceptionEvent().Raise();
}

void RestAuthenticatedRequest::OnError(const AbstractRequestError&) {}

engine::CallbackList<>& RestAuthenticatedRequest::OnUnauthorizedExceptionEvent() {
    static engine::CallbackList<> event;
    return event;
}

}  // namespace services

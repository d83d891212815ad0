/*
 * Gives the three answered outcomes one path: the base hook runs first, so a 401 raises the shared
 * unauthorized event before the callback hears of it, then Answered stores a small copy of the
 * result and passes the processor on. IsSuccess reads that copy, so it can be asked after the
 * processor is gone. Errors bypass Answered and pass null.
 */
#include "services/backend/GenericRestRequest.h"

#include "services/backend/ResponseStatusCodes.h"

namespace services {

GenericRestRequest::GenericRestRequest(EngineHTTPMethods method, std::string url, std::string token, Callback callback,
                                       const RequestHeaders* headers, const RequestBody* body)
    : RestAuthenticatedRequest(method, std::move(url), std::move(token), headers, body),
      callback_(std::move(callback)) {}

std::shared_ptr<GenericRestRequest> GenericRestRequest::GetRequest(EngineHTTPMethods method, std::string url,
                                                                   std::string token, const RequestBody* body,
                                                                   Callback callback) {
    return std::make_shared<GenericRestRequest>(method, std::move(url), std::move(token), std::move(callback),
                                                nullptr, body);
}

RequestBody GenericRestRequest::GetBodyDictionary(
    const std::vector<std::pair<std::string, engine::Json::Value>>& fields) {
    RequestBody body = RequestBody::object();
    for (const auto& [key, value] : fields) body[key] = value;
    return body;
}

void GenericRestRequest::Answered(IWebRequestProcessor& processor) {
    // Stored before the callback runs, so a callback that asks IsSuccess already sees this answer.
    processor_ = Answer{processor.IsSuccess(), processor.GetStatusCode()};
    if (callback_) callback_(&processor);
}

void GenericRestRequest::OnSuccess(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnSuccess(processor, requestTime);
    Answered(processor);
}

void GenericRestRequest::OnEmpty(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnEmpty(processor, requestTime);
    Answered(processor);
}

void GenericRestRequest::OnFail(IWebRequestProcessor& processor, float requestTime) {
    RestAuthenticatedRequest::OnFail(processor, requestTime);
    Answered(processor);
}

void GenericRestRequest::OnError(const AbstractRequestError& error) {
    RestAuthenticatedRequest::OnError(error);
    // The stored answer is left as it was: IsSuccess goes on describing the last answer, or stays
    // false if there was none.
    if (callback_) callback_(nullptr);
}

bool GenericRestRequest::IsSuccess() const {
    // The success flag alone is not enough, since a 404 also arrives as an answer: success true
    // with status 404 gives false here.
    return processor_ && processor_->success && processor_->status == static_cast<int>(ResponseStatusCodes::Ok);
}

}  // namespace services
